-- Remote procedures and the procedures behind the server functions.

-- Advisory record locks. A lock lasts p_ttl_seconds unless refreshed.
CREATE OR REPLACE FUNCTION public.acquire_lock(p_table text, p_record_id text, p_ttl_seconds integer DEFAULT 120)
RETURNS jsonb LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  holder record;
BEGIN
  IF me IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  IF p_table IS NULL OR p_record_id IS NULL OR p_table = '' OR p_record_id = '' THEN
    RAISE EXCEPTION 'table and recordId are required' USING ERRCODE = '22023';
  END IF;
  DELETE FROM public.record_locks WHERE expires_at <= clock_timestamp();
  SELECT * INTO holder FROM public.record_locks
    WHERE table_name = p_table AND record_id = p_record_id FOR UPDATE;
  IF FOUND AND holder.user_id <> me THEN
    RETURN jsonb_build_object('ok', false, 'locked_by', holder.user_id, 'expires_at', holder.expires_at);
  END IF;
  INSERT INTO public.record_locks (table_name, record_id, user_id, expires_at)
  VALUES (p_table, p_record_id, me, clock_timestamp() + make_interval(secs => p_ttl_seconds))
  ON CONFLICT (table_name, record_id) DO UPDATE SET expires_at = EXCLUDED.expires_at, user_id = EXCLUDED.user_id;
  RETURN jsonb_build_object('ok', true, 'expires_at', clock_timestamp() + make_interval(secs => p_ttl_seconds));
END
$$;

CREATE OR REPLACE FUNCTION public.refresh_lock(p_table text, p_record_id text, p_ttl_seconds integer DEFAULT 120)
RETURNS jsonb LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF auth.uid() IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  UPDATE public.record_locks SET expires_at = clock_timestamp() + make_interval(secs => p_ttl_seconds)
    WHERE table_name = p_table AND record_id = p_record_id AND user_id = auth.uid()::text
      AND expires_at > clock_timestamp();
  RETURN jsonb_build_object('ok', FOUND);
END
$$;

CREATE OR REPLACE FUNCTION public.release_lock(p_table text, p_record_id text)
RETURNS jsonb LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF auth.uid() IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  DELETE FROM public.record_locks
    WHERE table_name = p_table AND record_id = p_record_id AND user_id = auth.uid()::text;
  RETURN jsonb_build_object('ok', true, 'released', FOUND);
END
$$;

-- Whether a parish of that name and city (or that directory entry) already has an owner.
CREATE OR REPLACE FUNCTION public.check_parish_claim_status(p_name text, p_city text, p_directory_id text DEFAULT NULL)
RETURNS jsonb LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  found_row record;
BEGIN
  SELECT c.id, c.name, c.address_city, c.user_id, p.user_id AS owner_id, p.created_at AS claimed_at
    INTO found_row
    FROM public.parish_configurations c
    JOIN public.user_parish_permissions p ON p.parish_id = c.id AND p.permission_level = 'owner'
   WHERE NOT c.is_deleted
     AND ((p_directory_id IS NOT NULL AND p_directory_id <> '' AND c.parish_code = p_directory_id)
          OR (lower(c.name) = lower(trim(p_name)) AND lower(coalesce(c.address_city, '')) = lower(trim(coalesce(p_city, '')))))
   ORDER BY p.created_at
   LIMIT 1;
  IF NOT FOUND THEN
    RETURN jsonb_build_object('is_claimed', false, 'is_own_parish', false);
  END IF;
  IF found_row.owner_id = auth.uid()::text THEN
    RETURN jsonb_build_object('is_claimed', false, 'is_own_parish', true,
                              'parish_name', found_row.name, 'city', found_row.address_city);
  END IF;
  RETURN jsonb_build_object('is_claimed', true, 'is_own_parish', false,
                            'parish_name', found_row.name, 'city', found_row.address_city,
                            'claimed_at', found_row.claimed_at,
                            'message', 'Parish already registered');
END
$$;

-- Resources of a new account. Calling it again is harmless: it only reports.
CREATE OR REPLACE FUNCTION public.provision_user_db(p_user_id text)
RETURNS jsonb LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF auth.uid() IS NULL OR p_user_id IS DISTINCT FROM auth.uid()::text THEN
    RAISE EXCEPTION 'a user can only provision their own account' USING ERRCODE = '42501';
  END IF;
  RETURN jsonb_build_object('ok', true, 'user_id', p_user_id,
    'parishes', (SELECT count(*) FROM public.user_parish_permissions WHERE user_id = p_user_id));
END
$$;

REVOKE ALL ON FUNCTION public.acquire_lock(text, text, integer), public.refresh_lock(text, text, integer),
  public.release_lock(text, text), public.provision_user_db(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.acquire_lock(text, text, integer), public.refresh_lock(text, text, integer),
  public.release_lock(text, text), public.provision_user_db(text), public.check_parish_claim_status(text, text, text)
  TO authenticated, service_role;
