-- The directory of Polish parishes, read by every signed-in user and kept by
-- the service's operators.

CREATE TABLE IF NOT EXISTS public.parishes_directory (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "name" text NOT NULL DEFAULT '',
  "short_name" text,
  "diocese" text NOT NULL DEFAULT '',
  "deanery" text NOT NULL DEFAULT '',
  "city" text NOT NULL DEFAULT '',
  "postal_code" text NOT NULL DEFAULT '',
  "street" text NOT NULL DEFAULT '',
  "phone" text,
  "email" text,
  "website" text,
  "is_sarvel_active" boolean NOT NULL DEFAULT false,
  "registered_parish_id" text,
  "registered_user_email" text,
  "parish_code" text,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "parishes_directory_name_idx" ON public.parishes_directory ("name");
CREATE INDEX IF NOT EXISTS "parishes_directory_diocese_idx" ON public.parishes_directory ("diocese", "name");

ALTER TABLE public.parishes_directory ENABLE ROW LEVEL SECURITY;
GRANT SELECT, INSERT, UPDATE, DELETE ON public.parishes_directory TO anon, authenticated, service_role;
CREATE POLICY parish_read ON public.parishes_directory FOR SELECT TO authenticated USING (true);
CREATE POLICY parish_insert ON public.parishes_directory FOR INSERT TO authenticated WITH CHECK (public.is_operator());
CREATE POLICY parish_update ON public.parishes_directory FOR UPDATE TO authenticated
  USING (public.is_operator()) WITH CHECK (public.is_operator());
CREATE POLICY parish_delete ON public.parishes_directory FOR DELETE TO authenticated USING (public.is_operator());
DROP TRIGGER IF EXISTS set_updated_at ON public.parishes_directory;
CREATE TRIGGER set_updated_at BEFORE INSERT OR UPDATE ON public.parishes_directory
  FOR EACH ROW EXECUTE FUNCTION public.set_server_updated_at();
