-- The second factor, enforced here: a user with a verified factor reaches
-- parish data only from a session that passed it (aal2). Users without a
-- factor are unaffected.
-- - Restrictive policies on every table under row security and on
--   storage.objects.
-- - The membership helpers answer nothing to a session that still owes its
--   second factor, so the procedures and channels built on them refuse too.
-- - Recovery codes: kept as bcrypt hashes; one code, checked by the server
--   function "mfaRecover" with the service key, removes the user's factors so
--   that the second factor is set up again.

CREATE OR REPLACE FUNCTION public.mfa_satisfied() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_catalog AS $$
  SELECT coalesce(auth.jwt() ->> 'aal', '') = 'aal2' OR auth.uid() IS NULL OR NOT EXISTS (
    SELECT 1 FROM auth.mfa_factors f WHERE f.user_id = auth.uid() AND f.status::text = 'verified')
$$;
REVOKE ALL ON FUNCTION public.mfa_satisfied() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION public.mfa_satisfied() TO anon, authenticated, service_role;

DO $$
DECLARE
  t text;
BEGIN
  FOR t IN SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') AND c.relrowsecurity LOOP
    EXECUTE format('DROP POLICY IF EXISTS mfa_aal2 ON public.%I', t);
    EXECUTE format('CREATE POLICY mfa_aal2 ON public.%I AS RESTRICTIVE FOR ALL TO authenticated '
                   'USING ((SELECT public.mfa_satisfied())) WITH CHECK ((SELECT public.mfa_satisfied()))', t);
  END LOOP;
END
$$;

DROP POLICY IF EXISTS mfa_aal2 ON storage.objects;
CREATE POLICY mfa_aal2 ON storage.objects AS RESTRICTIVE FOR ALL TO authenticated
  USING ((SELECT public.mfa_satisfied())) WITH CHECK ((SELECT public.mfa_satisfied()));

CREATE OR REPLACE FUNCTION public.has_parish_access(p_parish_id text) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_parish_id IS NOT NULL AND public.mfa_satisfied() AND EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id)
$$;

CREATE OR REPLACE FUNCTION public.my_parish_ids() RETURNS SETOF text
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.user_parish_permissions WHERE user_id = auth.uid()::text AND public.mfa_satisfied()
$$;

CREATE OR REPLACE FUNCTION public.is_parish_owner(p_parish_id text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT public.mfa_satisfied() AND EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id AND permission_level = 'owner')
$$;

CREATE OR REPLACE FUNCTION public.my_writable_parish_ids() RETURNS SETOF text
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.user_parish_permissions
  WHERE user_id = auth.uid()::text AND permission_level = 'owner' AND public.mfa_satisfied()
$$;

CREATE OR REPLACE FUNCTION public.has_parish_write_access(p_parish_id text) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_parish_id IS NOT NULL AND public.mfa_satisfied() AND EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id AND permission_level = 'owner')
$$;

CREATE OR REPLACE FUNCTION public.is_operator() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT public.mfa_satisfied() AND EXISTS (SELECT 1 FROM public.operators WHERE user_id = auth.uid()::text)
$$;

-- Recovery codes of the second factor, hashed; nobody but these functions reads them.
CREATE SCHEMA IF NOT EXISTS sarvel_private;
REVOKE ALL ON SCHEMA sarvel_private FROM PUBLIC, anon, authenticated;

CREATE TABLE IF NOT EXISTS sarvel_private.mfa_recovery_codes (
  id bigserial PRIMARY KEY,
  user_id uuid NOT NULL REFERENCES auth.users (id) ON DELETE CASCADE,
  code_hash text NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS mfa_recovery_codes_user_idx ON sarvel_private.mfa_recovery_codes (user_id);

CREATE TABLE IF NOT EXISTS sarvel_private.mfa_recovery_failures (
  id bigserial PRIMARY KEY,
  user_id uuid NOT NULL REFERENCES auth.users (id) ON DELETE CASCADE,
  failed_at timestamptz NOT NULL DEFAULT now()
);

-- Replaces the caller's recovery codes; only from a session that passed the
-- second factor. Answers the number stored. The codes come as a JSON list.
CREATE OR REPLACE FUNCTION public.set_mfa_recovery_codes(p_codes jsonb) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, extensions, pg_catalog AS $$
DECLARE
  code text;
  stored integer := 0;
BEGIN
  IF auth.uid() IS NULL OR coalesce(auth.jwt() ->> 'aal', '') <> 'aal2' THEN
    RAISE EXCEPTION 'recovery codes are set from a session that passed the second factor' USING ERRCODE = '42501';
  END IF;
  IF p_codes IS NULL OR jsonb_typeof(p_codes) <> 'array' OR jsonb_array_length(p_codes) > 20 THEN
    RAISE EXCEPTION 'a list of at most 20 recovery codes' USING ERRCODE = '22023';
  END IF;
  DELETE FROM sarvel_private.mfa_recovery_codes WHERE user_id = auth.uid();
  FOR code IN SELECT e FROM jsonb_array_elements_text(p_codes) e LOOP
    code := upper(replace(btrim(code), ' ', ''));
    IF code !~ '^[A-Z0-9]{8,16}$' THEN
      RAISE EXCEPTION 'a recovery code is 8 to 16 letters or digits' USING ERRCODE = '22023';
    END IF;
    INSERT INTO sarvel_private.mfa_recovery_codes (user_id, code_hash) VALUES (auth.uid(), crypt(code, gen_salt('bf', 8)));
    stored := stored + 1;
  END LOOP;
  RETURN stored;
END
$$;
REVOKE ALL ON FUNCTION public.set_mfa_recovery_codes(jsonb) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.set_mfa_recovery_codes(jsonb) TO authenticated;

-- Uses one recovery code of the user: true when it matched (the code is gone
-- then). Five wrong codes within 15 minutes stop further tries for that time.
-- The service key only: the server function removes the factors afterwards.
CREATE OR REPLACE FUNCTION public.consume_mfa_recovery_code(p_user_id uuid, p_code text) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, extensions, pg_catalog AS $$
DECLARE
  code text := upper(replace(btrim(coalesce(p_code, '')), ' ', ''));
  hit bigint;
BEGIN
  IF p_user_id IS NULL THEN
    RETURN false;
  END IF;
  IF (SELECT count(*) FROM sarvel_private.mfa_recovery_failures
      WHERE user_id = p_user_id AND failed_at > now() - interval '15 minutes') >= 5 THEN
    RAISE EXCEPTION 'too many wrong recovery codes; try again later' USING ERRCODE = '54000';
  END IF;
  SELECT id INTO hit FROM sarvel_private.mfa_recovery_codes
  WHERE user_id = p_user_id AND code <> '' AND code_hash = crypt(code, code_hash)
  ORDER BY id LIMIT 1 FOR UPDATE;
  IF hit IS NULL THEN
    INSERT INTO sarvel_private.mfa_recovery_failures (user_id) VALUES (p_user_id);
    RETURN false;
  END IF;
  DELETE FROM sarvel_private.mfa_recovery_codes WHERE id = hit;
  DELETE FROM sarvel_private.mfa_recovery_failures WHERE user_id = p_user_id;
  RETURN true;
END
$$;
REVOKE ALL ON FUNCTION public.consume_mfa_recovery_code(uuid, text) FROM PUBLIC, anon, authenticated;
GRANT EXECUTE ON FUNCTION public.consume_mfa_recovery_code(uuid, text) TO service_role;
