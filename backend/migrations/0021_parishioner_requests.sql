-- Requests that parishioners send to their parish office: Mass intentions and
-- certificates. A parishioner is no office member (no user_parish_permissions
-- row, so no office table opens to them); the parishes they belong to are
-- recorded here by the server alone.
CREATE TABLE IF NOT EXISTS public.parishioner_memberships (
  "user_id" text NOT NULL,
  "parish_id" text NOT NULL,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY ("user_id", "parish_id")
);
CREATE INDEX IF NOT EXISTS "parishioner_memberships_parish_idx" ON public.parishioner_memberships ("parish_id");

CREATE TABLE IF NOT EXISTS public.parishioner_requests (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text NOT NULL,
  "user_id" text NOT NULL DEFAULT (auth.uid()::text),
  "kind" text NOT NULL CHECK ("kind" IN ('intention', 'certificate')),
  "request_type" text,
  "candidate_name" text,
  "intention_text" text,
  "requested_date" date,
  "requested_time" text,
  "status" text NOT NULL DEFAULT 'pending',
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "parishioner_requests_parish_idx" ON public.parishioner_requests ("parish_id", "created_at");
CREATE INDEX IF NOT EXISTS "parishioner_requests_user_idx" ON public.parishioner_requests ("user_id");

DROP TRIGGER IF EXISTS set_updated_at ON public.parishioner_requests;
CREATE TRIGGER set_updated_at BEFORE INSERT OR UPDATE ON public.parishioner_requests
  FOR EACH ROW EXECUTE FUNCTION public.set_server_updated_at();

CREATE OR REPLACE FUNCTION public.is_parishioner_of(p_parish_id text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_parish_id IS NOT NULL AND EXISTS (
    SELECT 1 FROM public.parishioner_memberships
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id)
$$;
REVOKE ALL ON FUNCTION public.is_parishioner_of(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.is_parishioner_of(text) TO authenticated, service_role;

ALTER TABLE public.parishioner_memberships ENABLE ROW LEVEL SECURITY;
ALTER TABLE public.parishioner_requests ENABLE ROW LEVEL SECURITY;
GRANT SELECT, INSERT, UPDATE, DELETE ON public.parishioner_memberships, public.parishioner_requests
  TO authenticated, service_role;

-- Memberships: read by the parishioner and by the parish's office; written by
-- the service role only (no insert, update or delete policy).
DROP POLICY IF EXISTS parish_read ON public.parishioner_memberships;
CREATE POLICY parish_read ON public.parishioner_memberships FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text OR parish_id IN (SELECT public.my_parish_ids()) OR public.is_operator());

-- Requests: a parishioner inserts only their own pending rows for a parish they
-- belong to and reads their own; the office of the parish reads them, and its
-- writers set their status. Nobody deletes one.
DROP POLICY IF EXISTS parish_read ON public.parishioner_requests;
DROP POLICY IF EXISTS parish_insert ON public.parishioner_requests;
DROP POLICY IF EXISTS parish_update ON public.parishioner_requests;
CREATE POLICY parish_read ON public.parishioner_requests FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text OR parish_id IN (SELECT public.my_parish_ids()) OR public.is_operator());
CREATE POLICY parish_insert ON public.parishioner_requests FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text AND status = 'pending' AND public.is_parishioner_of(parish_id));
CREATE POLICY parish_update ON public.parishioner_requests FOR UPDATE TO authenticated
  USING (parish_id IN (SELECT public.my_writable_parish_ids()))
  WITH CHECK (parish_id IN (SELECT public.my_writable_parish_ids()));
