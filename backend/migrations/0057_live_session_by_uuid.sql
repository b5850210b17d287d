-- The live-session check before every request compares the session id as a
-- uuid, so that it is one probe of the sessions' key instead of a scan of
-- every session of the service. Only the canonical text of a uuid ever named
-- a session (the check compared id::text); any other text names none.

CREATE OR REPLACE FUNCTION public.require_live_session() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  session text := auth.jwt() ->> 'session_id';
BEGIN
  IF session IS NULL OR session = '' OR to_regclass('auth.sessions') IS NULL THEN
    RETURN;
  END IF;
  -- Checked before the cast, which would fail on any other text.
  IF session !~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' THEN
    RAISE EXCEPTION 'Session from session_id claim in JWT does not exist' USING ERRCODE = 'PT401';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM auth.sessions s WHERE s.id = session::uuid) THEN
    RAISE EXCEPTION 'Session from session_id claim in JWT does not exist' USING ERRCODE = 'PT401';
  END IF;
END
$$;
GRANT EXECUTE ON FUNCTION public.require_live_session() TO anon, authenticated, service_role;
