-- Parish isolation inside and between parishes.
-- - Writes need the "owner" level; every other level (the default "viewer")
--   reads only.
-- - The parish lookup helpers answer only for the caller's own parishes, and
--   the anonymous key cannot call them.
-- - A parish is owned only through the server's grant to its signed-in
--   creator: its user_id is the creator, and nobody can create the parish whose
--   identifier derives from another account.
-- - Rows hanging off a campaign stay in the campaign's parish; device tokens
--   name only the caller's parishes; registrant e-mails of the directory are
--   not readable by users.
-- - Record locks work only on the caller's records, for at most ten minutes,
--   and never name the holder.
-- - Private realtime channels of a parish are joined by its members only.

-- Raw lookups for the procedures below; not callable from outside.
CREATE OR REPLACE FUNCTION public._raw_row_parish(p_table regclass, p_id text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  result text;
BEGIN
  IF p_id IS NULL THEN
    RETURN NULL;
  END IF;
  EXECUTE format('SELECT parish_id FROM %s WHERE id::text = $1', p_table) INTO result USING p_id;
  RETURN result;
END
$$;
REVOKE ALL ON FUNCTION public._raw_row_parish(regclass, text) FROM PUBLIC, anon, authenticated;

CREATE OR REPLACE FUNCTION public.my_writable_parish_ids() RETURNS SETOF text
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.user_parish_permissions
  WHERE user_id = auth.uid()::text AND permission_level = 'owner'
$$;

-- Volatile for the same reason as has_parish_access: the owner grant of a new
-- parish is made by the trigger of the statement being checked.
CREATE OR REPLACE FUNCTION public.has_parish_write_access(p_parish_id text) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_parish_id IS NOT NULL AND EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id AND permission_level = 'owner')
$$;

CREATE OR REPLACE FUNCTION public.family_parish(p_family_id text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT f.parish_id FROM public.families f
  WHERE f.id = p_family_id AND (f.parish_id IN (SELECT public.my_parish_ids()) OR public.is_operator())
$$;

CREATE OR REPLACE FUNCTION public.campaign_parish(p_campaign_id text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT c.parish_id FROM public.fundraising_campaigns c
  WHERE c.id = p_campaign_id AND (c.parish_id IN (SELECT public.my_parish_ids()) OR public.is_operator())
$$;

CREATE OR REPLACE FUNCTION public.existing_parish(p_table regclass, p_id text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  result text;
BEGIN
  result := public._raw_row_parish(p_table, p_id);
  IF result IS NULL OR NOT (result IN (SELECT public.my_parish_ids()) OR public.is_operator()) THEN
    RETURN NULL;
  END IF;
  RETURN result;
END
$$;

REVOKE ALL ON FUNCTION public.family_parish(text), public.campaign_parish(text), public.existing_parish(regclass, text),
  public.my_parish_ids(), public.my_writable_parish_ids(), public.has_parish_access(text),
  public.has_parish_write_access(text), public.is_parish_owner(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.family_parish(text), public.campaign_parish(text), public.existing_parish(regclass, text),
  public.my_parish_ids(), public.my_writable_parish_ids(), public.has_parish_access(text),
  public.has_parish_write_access(text), public.is_parish_owner(text) TO authenticated, service_role;

-- The parish identifier a new account's first parish gets: the name-based
-- UUID (version 5) in the URL namespace of "sarvel-parish:" and the user id.
CREATE OR REPLACE FUNCTION public.derived_parish_id(p_user_id text) RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path = public, extensions AS $$
DECLARE
  h bytea;
  x text;
BEGIN
  h := substring(digest(decode('6ba7b8119dad11d180b400c04fd430c8', 'hex') || convert_to('sarvel-parish:' || p_user_id, 'UTF8'),
                        'sha1') FROM 1 FOR 16);
  h := set_byte(h, 6, (get_byte(h, 6) & 15) | 80);
  h := set_byte(h, 8, (get_byte(h, 8) & 63) | 128);
  x := encode(h, 'hex');
  RETURN substr(x, 1, 8) || '-' || substr(x, 9, 4) || '-' || substr(x, 13, 4) || '-' || substr(x, 17, 4) || '-' || substr(x, 21, 12);
END
$$;

-- Parish rows: user_id names the signed-in creator and never moves to someone
-- else; the parish of another account's derived identifier cannot be created.
-- The owner grant follows for a parish nobody has yet.
CREATE OR REPLACE FUNCTION public.grant_owner_of_new_parish() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
BEGIN
  IF me IS NULL OR NEW.id IS NULL THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    IF NEW.user_id IS NOT NULL AND NEW.user_id <> me THEN
      RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
    END IF;
  ELSIF NEW.user_id IS DISTINCT FROM OLD.user_id AND NEW.user_id IS DISTINCT FROM me THEN
    RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  IF TG_OP = 'INSERT'
     AND NOT EXISTS (SELECT 1 FROM public.user_parish_permissions WHERE parish_id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parishes WHERE id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parish_configurations WHERE id = NEW.id) THEN
    IF NEW.id <> public.derived_parish_id(me)
       AND EXISTS (SELECT 1 FROM auth.users u WHERE public.derived_parish_id(u.id::text) = NEW.id) THEN
      RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
    END IF;
    INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level, granted_by)
    VALUES (me, NEW.id, 'owner', NULL)
    ON CONFLICT (user_id, parish_id) DO NOTHING;
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS parishes_grant_owner ON public.parishes;
CREATE TRIGGER parishes_grant_owner BEFORE INSERT OR UPDATE ON public.parishes
  FOR EACH ROW EXECUTE FUNCTION public.grant_owner_of_new_parish();
DROP TRIGGER IF EXISTS parish_configurations_grant_owner ON public.parish_configurations;
CREATE TRIGGER parish_configurations_grant_owner BEFORE INSERT OR UPDATE ON public.parish_configurations
  FOR EACH ROW EXECUTE FUNCTION public.grant_owner_of_new_parish();

-- An insert (also an upsert that ignores or merges duplicates) whose id is
-- taken by a row of a parish the caller does not belong to is refused as a
-- row-security violation, never answered as a quiet success.
CREATE OR REPLACE FUNCTION public.refuse_foreign_id() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
DECLARE
  owner_parish text;
BEGIN
  IF auth.uid() IS NULL OR NEW.id IS NULL THEN
    RETURN NEW;
  END IF;
  owner_parish := public._raw_row_parish(TG_RELID::regclass, NEW.id::text);
  IF owner_parish IS NOT NULL AND NOT (owner_parish IN (SELECT public.my_parish_ids())) THEN
    RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$$;

-- Write policies of the parish-owned tables, as in the access rules, with the
-- owner level and, for rows of a campaign, the campaign's own parish.
DO $$
DECLARE
  t text;
  scope text;
  access text;
  parent text;
BEGIN
  FOR t, scope IN
    SELECT c.table_name,
           CASE c.table_name
             WHEN 'parishes' THEN 'id'
             WHEN 'parish_configurations' THEN 'id'
             WHEN 'family_members' THEN 'coalesce(parish_id, public.family_parish(family_id))'
             WHEN 'campaign_milestones' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
             WHEN 'donor_wall_entries' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
             WHEN 'donations' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
             ELSE CASE WHEN EXISTS (SELECT 1 FROM information_schema.columns i
                                    WHERE i.table_schema = 'public' AND i.table_name = c.table_name AND i.column_name = 'id')
                       THEN format('coalesce(parish_id, public.existing_parish(%L::regclass, id))', 'public.' || quote_ident(c.table_name))
                       ELSE 'parish_id' END
           END
    FROM information_schema.columns c
    JOIN pg_tables p ON p.tablename = c.table_name AND p.schemaname = 'public'
    WHERE c.table_schema = 'public' AND c.column_name = 'parish_id'
      AND c.table_name NOT IN ('user_parish_permissions', 'support_tickets', 'user_device_tokens',
                               'parish_daily_backups', 'system_incidents')
  LOOP
    IF t IN ('parishes', 'parish_configurations') THEN
      access := format('public.has_parish_write_access(%s)', scope);
    ELSE
      access := format('(%s) IN (SELECT public.my_writable_parish_ids())', scope);
    END IF;
    parent := CASE t
      WHEN 'campaign_milestones' THEN ' AND (campaign_id IS NULL OR public.campaign_parish(campaign_id) IS NOT DISTINCT FROM (%s))'
      WHEN 'donor_wall_entries' THEN ' AND (campaign_id IS NULL OR public.campaign_parish(campaign_id) IS NOT DISTINCT FROM (%s))'
      WHEN 'donations' THEN ' AND (campaign_id IS NULL OR public.campaign_parish(campaign_id) IS NOT DISTINCT FROM (%s))'
      WHEN 'family_members' THEN ' AND (family_id IS NULL OR public.family_parish(family_id) IS NULL OR public.family_parish(family_id) = (%s))'
      ELSE '' END;
    IF parent <> '' THEN
      access := access || format(parent, scope);
    END IF;
    IF t NOT IN ('parishes', 'parish_configurations') AND EXISTS (
        SELECT 1 FROM information_schema.columns i
        WHERE i.table_schema = 'public' AND i.table_name = t AND i.column_name = 'id') THEN
      EXECUTE format('DROP TRIGGER IF EXISTS guard_foreign_id ON public.%I', t);
      EXECUTE format('CREATE TRIGGER guard_foreign_id BEFORE INSERT ON public.%I '
                     'FOR EACH ROW EXECUTE FUNCTION public.refuse_foreign_id()', t);
    END IF;
    EXECUTE format('DROP POLICY IF EXISTS parish_insert ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_update ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_delete ON public.%I', t);
    EXECUTE format('CREATE POLICY parish_insert ON public.%I FOR INSERT TO authenticated WITH CHECK (%s)', t, access);
    EXECUTE format('CREATE POLICY parish_update ON public.%I FOR UPDATE TO authenticated USING (%s) WITH CHECK (%s)',
                   t, access, access);
    EXECUTE format('CREATE POLICY parish_delete ON public.%I FOR DELETE TO authenticated USING (%s)', t, access);
  END LOOP;
END
$$;

-- Device tokens: the user's own, tagged with none or one of their parishes.
DROP POLICY IF EXISTS parish_insert ON public.user_device_tokens;
DROP POLICY IF EXISTS parish_update ON public.user_device_tokens;
CREATE POLICY parish_insert ON public.user_device_tokens FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text AND (parish_id IS NULL OR public.has_parish_access(parish_id)));
CREATE POLICY parish_update ON public.user_device_tokens FOR UPDATE TO authenticated
  USING (user_id = auth.uid()::text)
  WITH CHECK (user_id = auth.uid()::text AND (parish_id IS NULL OR public.has_parish_access(parish_id)));

-- The directory: users read every column except the registrant's e-mail.
REVOKE SELECT ON public.parishes_directory FROM anon, authenticated;
GRANT SELECT ("id", "name", "short_name", "diocese", "deanery", "city", "postal_code", "street", "phone", "email",
              "website", "is_sarvel_active", "registered_parish_id", "parish_code", "created_at", "updated_at")
  ON public.parishes_directory TO authenticated;

-- Record locks.
CREATE OR REPLACE FUNCTION public._lockable_record(p_table text, p_record_id text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  rel regclass;
  parish text;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.columns c
                 JOIN information_schema.columns k ON k.table_schema = c.table_schema AND k.table_name = c.table_name
                 WHERE c.table_schema = 'public' AND c.table_name = p_table AND c.column_name = 'parish_id'
                   AND k.column_name = 'id') THEN
    RETURN false;
  END IF;
  rel := format('public.%I', p_table)::regclass;
  parish := public._raw_row_parish(rel, p_record_id);
  RETURN parish IS NOT NULL AND public.has_parish_write_access(parish);
END
$$;
REVOKE ALL ON FUNCTION public._lockable_record(text, text) FROM PUBLIC, anon, authenticated;

CREATE OR REPLACE FUNCTION public._check_lock_ttl(p_ttl_seconds integer) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF p_ttl_seconds IS NULL OR p_ttl_seconds < 1 OR p_ttl_seconds > 600 THEN
    RAISE EXCEPTION 'ttlSeconds must be between 1 and 600' USING ERRCODE = '22023';
  END IF;
END
$$;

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
  PERFORM public._check_lock_ttl(p_ttl_seconds);
  -- A record the caller cannot write and one that does not exist answer alike.
  IF NOT public._lockable_record(p_table, p_record_id) THEN
    RETURN jsonb_build_object('ok', false);
  END IF;
  DELETE FROM public.record_locks WHERE expires_at <= clock_timestamp();
  SELECT * INTO holder FROM public.record_locks
    WHERE table_name = p_table AND record_id = p_record_id FOR UPDATE;
  IF FOUND AND holder.user_id <> me THEN
    RETURN jsonb_build_object('ok', false, 'expires_at', holder.expires_at);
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
  PERFORM public._check_lock_ttl(p_ttl_seconds);
  IF NOT public._lockable_record(p_table, p_record_id) THEN
    RETURN jsonb_build_object('ok', false);
  END IF;
  UPDATE public.record_locks SET expires_at = clock_timestamp() + make_interval(secs => p_ttl_seconds)
    WHERE table_name = p_table AND record_id = p_record_id AND user_id = auth.uid()::text
      AND expires_at > clock_timestamp();
  RETURN jsonb_build_object('ok', FOUND);
END
$$;

REVOKE ALL ON FUNCTION public.acquire_lock(text, text, integer), public.refresh_lock(text, text, integer) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.acquire_lock(text, text, integer), public.refresh_lock(text, text, integer)
  TO authenticated, service_role;

-- Private channels (hosted Realtime authorisation): the sync broadcast channel
-- "parish_<id>_sync_broadcast" and the presence channels "doc:<table>:<id>"
-- are joined by members of that parish only. The local back end applies the
-- same rule through public.may_join_channel.
CREATE OR REPLACE FUNCTION public.may_join_channel(p_topic text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  m text[];
  rel regclass;
BEGIN
  IF auth.uid() IS NULL OR p_topic IS NULL THEN
    RETURN false;
  END IF;
  m := regexp_match(p_topic, '^parish_(.+)_sync_broadcast$');
  IF m IS NOT NULL THEN
    RETURN public.has_parish_access(m[1]);
  END IF;
  m := regexp_match(p_topic, '^doc:([a-z_][a-z0-9_]*):(.+)$');
  IF m IS NOT NULL THEN
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns c
                   JOIN information_schema.columns k ON k.table_schema = c.table_schema AND k.table_name = c.table_name
                   WHERE c.table_schema = 'public' AND c.table_name = m[1] AND c.column_name = 'parish_id'
                     AND k.column_name = 'id') THEN
      RETURN false;
    END IF;
    rel := format('public.%I', m[1])::regclass;
    RETURN public.has_parish_access(public._raw_row_parish(rel, m[2]));
  END IF;
  RETURN false;
END
$$;
REVOKE ALL ON FUNCTION public.may_join_channel(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.may_join_channel(text) TO authenticated, service_role;

DO $$
BEGIN
  IF to_regclass('realtime.messages') IS NOT NULL THEN
    EXECUTE 'ALTER TABLE realtime.messages ENABLE ROW LEVEL SECURITY';
    EXECUTE 'DROP POLICY IF EXISTS sarvel_parish_channels_read ON realtime.messages';
    EXECUTE 'DROP POLICY IF EXISTS sarvel_parish_channels_write ON realtime.messages';
    EXECUTE 'CREATE POLICY sarvel_parish_channels_read ON realtime.messages FOR SELECT TO authenticated '
            'USING (public.may_join_channel(realtime.topic()))';
    EXECUTE 'CREATE POLICY sarvel_parish_channels_write ON realtime.messages FOR INSERT TO authenticated '
            'WITH CHECK (public.may_join_channel(realtime.topic()))';
  END IF;
END
$$;

-- A token of a session that ended (sign-out, a replayed refresh token, a
-- password change) is refused by the REST API before any statement runs: the
-- API's pre-request hook. The local back end checks the same in its front.
CREATE OR REPLACE FUNCTION public.require_live_session() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  session text := auth.jwt() ->> 'session_id';
BEGIN
  IF session IS NOT NULL AND session <> '' AND to_regclass('auth.sessions') IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM auth.sessions s WHERE s.id::text = session) THEN
    RAISE EXCEPTION 'Session from session_id claim in JWT does not exist' USING ERRCODE = 'PT401';
  END IF;
END
$$;
GRANT EXECUTE ON FUNCTION public.require_live_session() TO anon, authenticated, service_role;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'authenticator') THEN
    EXECUTE 'ALTER ROLE authenticator SET pgrst.db_pre_request = ''public.require_live_session''';
    NOTIFY pgrst, 'reload config';
  END IF;
END
$$;

-- Parish assets: replacing or removing an object that a configuration names
-- needs the owner level of that parish, as every other write does.
CREATE OR REPLACE FUNCTION public.parish_asset_writable(p_name text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT EXISTS (
    SELECT 1 FROM public.parish_configurations c
    WHERE coalesce(c.parish_id, c.id) IN (SELECT public.my_writable_parish_ids())
      AND (c.logo_path IN (p_name, 'parish-assets/' || p_name)
           OR c.signature_path IN (p_name, 'parish-assets/' || p_name)))
$$;
CREATE OR REPLACE FUNCTION public.parish_asset_named(p_name text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT EXISTS (
    SELECT 1 FROM public.parish_configurations c
    WHERE c.logo_path IN (p_name, 'parish-assets/' || p_name)
       OR c.signature_path IN (p_name, 'parish-assets/' || p_name))
$$;
REVOKE ALL ON FUNCTION public.parish_asset_writable(text), public.parish_asset_named(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.parish_asset_writable(text), public.parish_asset_named(text) TO authenticated, service_role;

DROP POLICY IF EXISTS parish_assets_update ON storage.objects;
DROP POLICY IF EXISTS parish_assets_delete ON storage.objects;
-- An object named by a configuration belongs to that parish's owners, whoever uploaded it.
CREATE POLICY parish_assets_update ON storage.objects FOR UPDATE TO authenticated
  USING (bucket_id = 'parish-assets'
         AND (public.parish_asset_writable(name)
              OR (owner_id = auth.uid()::text AND NOT public.parish_asset_named(name))))
  WITH CHECK (bucket_id = 'parish-assets'
              AND (storage.foldername(name))[1] IN ('logos', 'signatures')
              AND owner_id = auth.uid()::text);
CREATE POLICY parish_assets_delete ON storage.objects FOR DELETE TO authenticated
  USING (bucket_id = 'parish-assets'
         AND (public.parish_asset_writable(name)
              OR (owner_id = auth.uid()::text AND NOT public.parish_asset_named(name))));
