-- The act number of a first communion is unique among the live numbered
-- entries of its parish. Rows meet on their id (the direct upsert's conflict
-- target), so an entry without a number and a renumbered entry update their
-- own row; a deleted entry frees its number.
CREATE UNIQUE INDEX IF NOT EXISTS first_communions_parish_certificate_number_live_key
  ON public.first_communions (parish_id, certificate_number)
  WHERE NOT is_deleted AND btrim(coalesce(certificate_number, '')) <> '';
