-- Every write names the revision it was made at, a deletion mark included:
-- a device's deletion raises its record's revision, and its mark carries it.
-- A write older than the stored row is skipped, as before. A write that
-- names no revision is no longer ranked above the stored row: it keeps the
-- stored revision, so a late mark of that kind never outranks a newer change
-- of its row (the undo of the deletion it came from).
CREATE OR REPLACE FUNCTION public.keep_newest_revision() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.revision < OLD.revision THEN
    RETURN NULL;
  END IF;
  RETURN NEW;
END
$$;
