-- The bucket of parish logos and signatures, private, and its rules. Object
-- keys are "logos/..." or "signatures/..." named after the image's digest, not
-- after the parish, so a parish reaches an object through its configuration:
-- a user reads an object that they uploaded or that the configuration of one
-- of their parishes names (with or without the "parish-assets/" prefix).
INSERT INTO storage.buckets (id, name, public) VALUES ('parish-assets', 'parish-assets', false)
ON CONFLICT (id) DO UPDATE SET public = false;

CREATE OR REPLACE FUNCTION public.parish_asset_visible(p_name text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT EXISTS (
    SELECT 1 FROM public.parish_configurations c
    WHERE c.parish_id IN (SELECT public.my_parish_ids())
      AND (c.logo_path IN (p_name, 'parish-assets/' || p_name)
           OR c.signature_path IN (p_name, 'parish-assets/' || p_name)))
$$;
REVOKE ALL ON FUNCTION public.parish_asset_visible(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.parish_asset_visible(text) TO authenticated, service_role;

DROP POLICY IF EXISTS parish_assets_read ON storage.objects;
DROP POLICY IF EXISTS parish_assets_insert ON storage.objects;
DROP POLICY IF EXISTS parish_assets_update ON storage.objects;
DROP POLICY IF EXISTS parish_assets_delete ON storage.objects;

CREATE POLICY parish_assets_read ON storage.objects FOR SELECT TO authenticated
  USING (bucket_id = 'parish-assets'
         AND (owner_id = auth.uid()::text OR public.parish_asset_visible(name) OR public.is_operator()));

CREATE POLICY parish_assets_insert ON storage.objects FOR INSERT TO authenticated
  WITH CHECK (bucket_id = 'parish-assets'
              AND (storage.foldername(name))[1] IN ('logos', 'signatures')
              AND owner_id = auth.uid()::text);

-- Replacing an object (an upsert) needs the right to read it as well.
CREATE POLICY parish_assets_update ON storage.objects FOR UPDATE TO authenticated
  USING (bucket_id = 'parish-assets' AND (owner_id = auth.uid()::text OR public.parish_asset_visible(name)))
  WITH CHECK (bucket_id = 'parish-assets'
              AND (storage.foldername(name))[1] IN ('logos', 'signatures')
              AND owner_id = auth.uid()::text);

CREATE POLICY parish_assets_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'parish-assets' AND (owner_id = auth.uid()::text OR public.parish_asset_visible(name)));
