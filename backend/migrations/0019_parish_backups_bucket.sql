-- The bucket of full parish backups, private. Object keys are
-- "parishes/<parish>/backups/<file>": a backup holds every row of the parish,
-- so only that parish's writers (the "owner" level) list, read, upload,
-- replace and remove its backups. Any other key is refused.
INSERT INTO storage.buckets (id, name, public) VALUES ('sarvel-backups', 'sarvel-backups', false)
ON CONFLICT (id) DO UPDATE SET public = false;

-- The parish of a backup object key; null for any other key.
CREATE OR REPLACE FUNCTION public.parish_backup_parish(p_name text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN cardinality(p) = 4 AND p[1] = 'parishes' AND p[2] <> '' AND p[3] = 'backups' AND p[4] <> '' THEN p[2] END
  FROM (SELECT string_to_array(p_name, '/') AS p) k
$$;
REVOKE ALL ON FUNCTION public.parish_backup_parish(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.parish_backup_parish(text) TO authenticated, service_role;

DROP POLICY IF EXISTS parish_backups_read ON storage.objects;
DROP POLICY IF EXISTS parish_backups_insert ON storage.objects;
DROP POLICY IF EXISTS parish_backups_update ON storage.objects;
DROP POLICY IF EXISTS parish_backups_delete ON storage.objects;

CREATE POLICY parish_backups_read ON storage.objects FOR SELECT TO authenticated
  USING (bucket_id = 'sarvel-backups' AND public.parish_backup_parish(name) IN (SELECT public.my_writable_parish_ids()));

CREATE POLICY parish_backups_insert ON storage.objects FOR INSERT TO authenticated
  WITH CHECK (bucket_id = 'sarvel-backups'
              AND public.parish_backup_parish(name) IN (SELECT public.my_writable_parish_ids())
              AND owner_id = auth.uid()::text);

-- Replacing an object (an upsert) needs the right to read it as well.
CREATE POLICY parish_backups_update ON storage.objects FOR UPDATE TO authenticated
  USING (bucket_id = 'sarvel-backups' AND public.parish_backup_parish(name) IN (SELECT public.my_writable_parish_ids()))
  WITH CHECK (bucket_id = 'sarvel-backups'
              AND public.parish_backup_parish(name) IN (SELECT public.my_writable_parish_ids())
              AND owner_id = auth.uid()::text);

CREATE POLICY parish_backups_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'sarvel-backups' AND public.parish_backup_parish(name) IN (SELECT public.my_writable_parish_ids()));
