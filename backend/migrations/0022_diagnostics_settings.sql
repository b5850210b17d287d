-- The rows that the operators' diagnostics page writes to test realtime
-- delivery of module and document settings. Only operators write them; the
-- members of a parish read the rows of their own parish. A row names the
-- test device that wrote it, so that a clean-up removes only that device's rows.
CREATE TABLE IF NOT EXISTS public.module_settings (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text,
  "modules_enabled" jsonb NOT NULL DEFAULT '{}'::jsonb,
  "last_module_test" timestamptz,
  "test_device" text,
  "created_by" text DEFAULT (auth.uid()::text),
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "module_settings_parish_idx" ON public.module_settings ("parish_id");
CREATE INDEX IF NOT EXISTS "module_settings_device_idx" ON public.module_settings ("test_device");

CREATE TABLE IF NOT EXISTS public.document_settings (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text,
  "logo_position" text,
  "signature_position" text,
  "ls_position" text,
  "document_format" text,
  "last_document_test" timestamptz,
  "test_device" text,
  "created_by" text DEFAULT (auth.uid()::text),
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "document_settings_parish_idx" ON public.document_settings ("parish_id");
CREATE INDEX IF NOT EXISTS "document_settings_device_idx" ON public.document_settings ("test_device");

DROP TRIGGER IF EXISTS set_updated_at ON public.module_settings;
CREATE TRIGGER set_updated_at BEFORE UPDATE ON public.module_settings
  FOR EACH ROW EXECUTE FUNCTION public.set_server_updated_at();
DROP TRIGGER IF EXISTS set_updated_at ON public.document_settings;
CREATE TRIGGER set_updated_at BEFORE UPDATE ON public.document_settings
  FOR EACH ROW EXECUTE FUNCTION public.set_server_updated_at();

ALTER TABLE public.module_settings ENABLE ROW LEVEL SECURITY;
ALTER TABLE public.document_settings ENABLE ROW LEVEL SECURITY;
GRANT SELECT, INSERT, UPDATE, DELETE ON public.module_settings, public.document_settings TO authenticated, service_role;

DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['module_settings', 'document_settings'] LOOP
    EXECUTE format('DROP POLICY IF EXISTS operator_all ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('CREATE POLICY operator_all ON public.%I FOR ALL TO authenticated'
                   ' USING (public.is_operator()) WITH CHECK (public.is_operator())', t);
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated'
                   ' USING (parish_id IS NOT NULL AND parish_id IN (SELECT public.my_parish_ids()))', t);
    IF EXISTS (SELECT 1 FROM pg_publication WHERE pubname = 'supabase_realtime') AND NOT EXISTS (
        SELECT 1 FROM pg_publication_tables
        WHERE pubname = 'supabase_realtime' AND schemaname = 'public' AND tablename = t) THEN
      EXECUTE format('ALTER PUBLICATION supabase_realtime ADD TABLE public.%I', t);
    END IF;
  END LOOP;
END
$$;
