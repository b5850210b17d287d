-- A parish keeps at most 50 backups in "sarvel-backups" (as many as its list
-- shows) and at most 300 MiB in all: about 35 backups of a parish of 100,000
-- rows, far more than a small one makes. A new object or a replacement that
-- would pass either bound is refused with a message that says so; replacing
-- an object counts its new size in place of the old one. The operators may
-- change the bounds in private.parish_backup_limits.
CREATE SCHEMA IF NOT EXISTS private;
CREATE TABLE IF NOT EXISTS private.parish_backup_limits (
  name text PRIMARY KEY,
  value bigint NOT NULL CHECK (value > 0)
);
REVOKE ALL ON private.parish_backup_limits FROM PUBLIC;
INSERT INTO private.parish_backup_limits (name, value) VALUES ('objects', 50), ('bytes', 314572800)
ON CONFLICT (name) DO NOTHING;

CREATE OR REPLACE FUNCTION private.keep_parish_backups_bounded() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = private, public AS $$
DECLARE
  parish text := public.parish_backup_parish(NEW.name);
  max_objects bigint := coalesce((SELECT value FROM private.parish_backup_limits WHERE name = 'objects'), 50);
  max_bytes bigint := coalesce((SELECT value FROM private.parish_backup_limits WHERE name = 'bytes'), 314572800);
  others bigint;
  other_bytes numeric;
  size numeric;
BEGIN
  IF NEW.bucket_id <> 'sarvel-backups' OR parish IS NULL THEN
    RETURN NEW;
  END IF;
  -- Someone who may not write there learns nothing of the parish's backups:
  -- the bucket's rules refuse the row after this.
  IF auth.uid() IS NOT NULL AND NOT public.has_parish_write_access(parish) THEN
    RETURN NEW;
  END IF;
  -- One parish's uploads are counted one at a time.
  PERFORM pg_advisory_xact_lock(hashtext('parish_backups:' || parish));
  size := CASE WHEN coalesce(NEW.metadata ->> 'size', '') ~ '^[0-9]{1,18}$' THEN (NEW.metadata ->> 'size')::numeric ELSE 0 END;
  SELECT count(*), coalesce(sum(CASE WHEN coalesce(o.metadata ->> 'size', '') ~ '^[0-9]{1,18}$'
                                     THEN (o.metadata ->> 'size')::numeric ELSE 0 END), 0)
    INTO others, other_bytes
    FROM storage.objects o
   WHERE o.bucket_id = 'sarvel-backups' AND left(o.name, length(parish) + 18) = 'parishes/' || parish || '/backups/'
     AND public.parish_backup_parish(o.name) = parish AND o.name <> NEW.name;
  IF others + 1 > max_objects THEN
    RAISE EXCEPTION 'The parish keeps at most % backups in the cloud; delete older backups first.', max_objects
      USING ERRCODE = '53400';
  END IF;
  IF other_bytes + size > max_bytes THEN
    RAISE EXCEPTION 'The parish''s backups in the cloud may take at most % MB together; delete older backups first.',
      max_bytes / 1048576 USING ERRCODE = '53400';
  END IF;
  RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION private.keep_parish_backups_bounded() FROM PUBLIC;

DROP TRIGGER IF EXISTS parish_backups_bounded ON storage.objects;
CREATE TRIGGER parish_backups_bounded BEFORE INSERT OR UPDATE ON storage.objects
  FOR EACH ROW EXECUTE FUNCTION private.keep_parish_backups_bounded();
