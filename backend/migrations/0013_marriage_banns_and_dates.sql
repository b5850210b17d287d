-- Marriages keep their banns dates on the back end too, as a JSON list of
-- ISO 8601 texts (the device's own form of the list).
--
-- The date and the priest of a marriage reach the back end under two names
-- each: marriage_date and date_of_marriage, minister and given_by. Clients
-- read either, so both are derived here on every write from the one this
-- application writes (marriage_date, minister); older rows that carry only
-- the other name keep it.

ALTER TABLE public."marriages" ADD COLUMN IF NOT EXISTS "banns_published_dates" jsonb;

CREATE OR REPLACE FUNCTION public.marriages_derive_columns() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.marriage_date IS NOT NULL THEN
    NEW.date_of_marriage := NEW.marriage_date;
  ELSIF NEW.date_of_marriage IS NOT NULL THEN
    NEW.marriage_date := NEW.date_of_marriage;
  END IF;
  IF NEW.minister IS NOT NULL THEN
    NEW.given_by := NULLIF(NEW.minister, '');
  ELSIF NEW.given_by IS NOT NULL THEN
    NEW.minister := NEW.given_by;
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS marriages_derive_columns ON public.marriages;
CREATE TRIGGER marriages_derive_columns
  BEFORE INSERT OR UPDATE ON public.marriages
  FOR EACH ROW EXECUTE FUNCTION public.marriages_derive_columns();

-- Rows written before: derive their columns once.
UPDATE public.marriages SET marriage_date = coalesce(marriage_date, date_of_marriage),
                            minister = coalesce(minister, given_by);
