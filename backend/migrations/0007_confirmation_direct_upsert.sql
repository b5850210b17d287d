-- Confirmations reach the back end with the act number as document_number,
-- the minister as minister, the sponsor as witness1 and the date as
-- confirmation_date (the REST layer renames them), and the register's direct
-- upsert names (parish_id, certificate_number) as its conflict target. The
-- register reads certificate_number, bishop_performing, witness_name and
-- date_of_confirmation back, so they are derived here on every write.
--
-- certificate_number is the key of live numbered rows: an empty number and a
-- deleted row hold NULL there, so they never clash, and a number can be used
-- again once its entry is deleted, as on the device.

CREATE OR REPLACE FUNCTION public.confirmations_derive_columns() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  stored_number text;
BEGIN
  IF NEW.document_number IS NULL THEN
    NEW.document_number := NEW.certificate_number;
  END IF;
  NEW.certificate_number := CASE
    WHEN NEW.is_deleted OR btrim(coalesce(NEW.document_number, '')) = '' THEN NULL
    ELSE NEW.document_number END;
  NEW.minister := NULLIF(NEW.minister, '');
  NEW.bishop_performing := NEW.minister;
  IF NEW.witness1 IS NOT NULL THEN
    NEW.witness_name := NULLIF(NEW.witness1, '');
  END IF;
  IF NEW.confirmation_date IS NOT NULL THEN
    NEW.date_of_confirmation := NEW.confirmation_date;
  ELSIF NEW.date_of_confirmation IS NOT NULL THEN
    NEW.confirmation_date := NEW.date_of_confirmation;
  END IF;
  -- An upsert of a stored entry whose number changed would miss the row on
  -- (parish_id, certificate_number) and then collide on its id; proposing the
  -- stored number lets the conflict find the entry itself, and the update
  -- that follows derives the new number.
  IF TG_OP = 'INSERT' THEN
    SELECT c.certificate_number INTO stored_number
      FROM public.confirmations c
      WHERE c.id = NEW.id AND c.parish_id IS NOT DISTINCT FROM NEW.parish_id;
    IF stored_number IS NOT NULL THEN
      NEW.certificate_number := stored_number;
    END IF;
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS confirmations_derive_columns ON public.confirmations;
CREATE TRIGGER confirmations_derive_columns
  BEFORE INSERT OR UPDATE ON public.confirmations
  FOR EACH ROW EXECUTE FUNCTION public.confirmations_derive_columns();

-- Rows written before: derive their columns once.
UPDATE public.confirmations SET document_number = coalesce(document_number, certificate_number);

CREATE UNIQUE INDEX IF NOT EXISTS confirmations_parish_certificate_number_key
  ON public.confirmations (parish_id, certificate_number);
