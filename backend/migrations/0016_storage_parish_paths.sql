-- Parish assets belong to the parish named in their key, and a few grants
-- and checks that were wider than they should be.
-- - Objects of "parish-assets" are "logos/<parish>/<file>" or
--   "signatures/<parish>/<file>": that parish's members read them, its
--   writers (the "owner" level, as every other write) upload, replace and
--   remove them. Naming a key in a configuration grants nothing.
-- - Objects of the older layout ("logos/<file>", "signatures/<file>") stay
--   readable by the members of a parish whose configuration names them, only
--   when their uploader holds the write level of that same parish; nobody
--   replaces or removes them any more (a new image goes under the new layout).
-- - The bucket takes files up to 2 MiB, what the application allows for a
--   logo or a signature.
-- - check_parish_claim_status answers signed-in users only.
-- - A family member's row stays in its family's parish.

-- The parish of an object key of the parish layout; null for any other key.
CREATE OR REPLACE FUNCTION public.parish_asset_parish(p_name text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN cardinality(p) = 3 AND p[1] IN ('logos', 'signatures') AND p[2] <> '' AND p[3] <> '' THEN p[2] END
  FROM (SELECT string_to_array(p_name, '/') AS p) k
$$;
REVOKE ALL ON FUNCTION public.parish_asset_parish(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.parish_asset_parish(text) TO authenticated, service_role;

-- An object of the older layout, readable through a configuration of one of
-- the caller's parishes in which the object's uploader can write: another
-- parish that names the key in its own configuration gains nothing, since
-- nobody can give an outsider the write level of their parish.
CREATE OR REPLACE FUNCTION public.legacy_parish_asset_visible(p_name text, p_uploader text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_uploader IS NOT NULL AND public.parish_asset_parish(p_name) IS NULL AND EXISTS (
    SELECT 1 FROM public.parish_configurations c
    JOIN public.user_parish_permissions w
      ON w.parish_id = c.id AND w.user_id = p_uploader AND w.permission_level = 'owner'
    WHERE c.id IN (SELECT public.my_parish_ids())
      AND NOT c.is_deleted
      AND (c.logo_path IN (p_name, 'parish-assets/' || p_name)
           OR c.signature_path IN (p_name, 'parish-assets/' || p_name)))
$$;
REVOKE ALL ON FUNCTION public.legacy_parish_asset_visible(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.legacy_parish_asset_visible(text, text) TO authenticated, service_role;

DROP POLICY IF EXISTS parish_assets_read ON storage.objects;
DROP POLICY IF EXISTS parish_assets_insert ON storage.objects;
DROP POLICY IF EXISTS parish_assets_update ON storage.objects;
DROP POLICY IF EXISTS parish_assets_delete ON storage.objects;

CREATE POLICY parish_assets_read ON storage.objects FOR SELECT TO authenticated
  USING (bucket_id = 'parish-assets'
         AND (public.parish_asset_parish(name) IN (SELECT public.my_parish_ids())
              OR public.legacy_parish_asset_visible(name, owner_id)
              OR public.is_operator()));

CREATE POLICY parish_assets_insert ON storage.objects FOR INSERT TO authenticated
  WITH CHECK (bucket_id = 'parish-assets'
              AND public.parish_asset_parish(name) IN (SELECT public.my_writable_parish_ids())
              AND owner_id = auth.uid()::text);

-- Replacing an object (an upsert) needs the right to read it as well.
CREATE POLICY parish_assets_update ON storage.objects FOR UPDATE TO authenticated
  USING (bucket_id = 'parish-assets' AND public.parish_asset_parish(name) IN (SELECT public.my_writable_parish_ids()))
  WITH CHECK (bucket_id = 'parish-assets'
              AND public.parish_asset_parish(name) IN (SELECT public.my_writable_parish_ids())
              AND owner_id = auth.uid()::text);

CREATE POLICY parish_assets_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'parish-assets' AND public.parish_asset_parish(name) IN (SELECT public.my_writable_parish_ids()));

-- The rules above replace these; parish_asset_named told anyone whether any
-- configuration named a key.
DROP FUNCTION IF EXISTS public.parish_asset_visible(text);
DROP FUNCTION IF EXISTS public.parish_asset_writable(text);
DROP FUNCTION IF EXISTS public.parish_asset_named(text);

UPDATE storage.buckets SET file_size_limit = 2097152 WHERE id = 'parish-assets';

-- The claim check names the parish, its city and when it was claimed: for
-- signed-in users (the parish set-up asks it after sign-in), never the
-- anonymous key. Functions are executable by PUBLIC by default, and the
-- access rules granted every function to anon.
REVOKE ALL ON FUNCTION public.check_parish_claim_status(text, text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.check_parish_claim_status(text, text, text) TO authenticated, service_role;

-- Whether a family member row may name that family in that parish: a family
-- of another parish never (family_parish answers null for it, which the
-- earlier check let through); a family not stored yet still may, since a
-- member can reach the server before its family.
CREATE OR REPLACE FUNCTION public.family_in_parish(p_family_id text, p_parish_id text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_family_id IS NULL OR NOT EXISTS (
    SELECT 1 FROM public.families f WHERE f.id = p_family_id AND f.parish_id IS DISTINCT FROM p_parish_id)
$$;
REVOKE ALL ON FUNCTION public.family_in_parish(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.family_in_parish(text, text) TO authenticated, service_role;

-- The check is on what a write leaves behind: a row already attached to a
-- foreign family can still be corrected or removed by its parish.
DO $$
DECLARE
  scope text := 'coalesce(parish_id, public.family_parish(family_id))';
  writable text;
  checked text;
BEGIN
  writable := format('(%s) IN (SELECT public.my_writable_parish_ids())', scope);
  checked := format('%s AND public.family_in_parish(family_id, %s)', writable, scope);
  DROP POLICY IF EXISTS parish_insert ON public.family_members;
  DROP POLICY IF EXISTS parish_update ON public.family_members;
  DROP POLICY IF EXISTS parish_delete ON public.family_members;
  EXECUTE format('CREATE POLICY parish_insert ON public.family_members FOR INSERT TO authenticated WITH CHECK (%s)', checked);
  EXECUTE format('CREATE POLICY parish_update ON public.family_members FOR UPDATE TO authenticated USING (%s) WITH CHECK (%s)',
                 writable, checked);
  EXECUTE format('CREATE POLICY parish_delete ON public.family_members FOR DELETE TO authenticated USING (%s)', writable);
END
$$;
