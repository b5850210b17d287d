-- A synchronised row keeps its newest revision. Every local change raises a
-- record's revision and every write names the one it carries, so a write
-- older than the stored row is a copy that arrived late (a resend, a queue
-- held back by a device): it is skipped, and the newer row stays as it is.
-- A deletion mark that names no revision is a change as the device's own
-- deletion is, and raises the row's revision by one as that does; any other
-- write that names none keeps the stored revision.
CREATE OR REPLACE FUNCTION public.keep_newest_revision() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.revision < OLD.revision THEN
    RETURN NULL;
  END IF;
  IF NEW.revision = OLD.revision AND NEW.is_deleted AND NOT OLD.is_deleted THEN
    NEW.revision := OLD.revision + 1;
  END IF;
  RETURN NEW;
END
$$;

DO $$
DECLARE
  t text;
BEGIN
  FOR t IN SELECT c.table_name FROM information_schema.columns c
           JOIN pg_tables p ON p.tablename = c.table_name AND p.schemaname = 'public'
           WHERE c.table_schema = 'public' AND c.column_name = 'revision'
             AND EXISTS (SELECT 1 FROM information_schema.columns d
                         WHERE d.table_schema = 'public' AND d.table_name = c.table_name
                           AND d.column_name = 'is_deleted') LOOP
    EXECUTE format('DROP TRIGGER IF EXISTS keep_newest_revision ON public.%I', t);
    EXECUTE format('CREATE TRIGGER keep_newest_revision BEFORE UPDATE ON public.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public.keep_newest_revision()', t);
  END LOOP;
END
$$;
