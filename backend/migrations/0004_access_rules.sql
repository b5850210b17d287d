-- Who may read and write what. A user reaches the rows of the parishes granted
-- to them in user_parish_permissions; the owner grant of a new parish is made
-- here, by the server, never by a client writing its own "owner" row.
-- Operators (support staff) are listed in public.operators.

CREATE OR REPLACE FUNCTION public.is_operator() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT EXISTS (SELECT 1 FROM public.operators WHERE user_id = auth.uid()::text)
$$;

-- Volatile on purpose: it must see the owner grant that the insert trigger
-- of the same statement made (a stable function reads the statement's snapshot).
CREATE OR REPLACE FUNCTION public.has_parish_access(p_parish_id text) RETURNS boolean
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT p_parish_id IS NOT NULL AND EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id)
$$;

-- The caller's parishes as a set: a policy "parish_id IN (SELECT ...)" reads
-- it once per statement instead of once per row.
CREATE OR REPLACE FUNCTION public.my_parish_ids() RETURNS SETOF text
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.user_parish_permissions WHERE user_id = auth.uid()::text
$$;

CREATE OR REPLACE FUNCTION public.is_parish_owner(p_parish_id text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT EXISTS (
    SELECT 1 FROM public.user_parish_permissions
    WHERE user_id = auth.uid()::text AND parish_id = p_parish_id AND permission_level = 'owner')
$$;

-- Family members may come without parish_id; they belong to their family's parish.
CREATE OR REPLACE FUNCTION public.family_parish(p_family_id text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.families WHERE id = p_family_id
$$;

CREATE OR REPLACE FUNCTION public.campaign_parish(p_campaign_id text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT parish_id FROM public.fundraising_campaigns WHERE id = p_campaign_id
$$;

-- The parish of a stored row, for rows that arrive without parish_id (a
-- deletion marker upserted by id). The table comes from the catalog.
CREATE OR REPLACE FUNCTION public.existing_parish(p_table regclass, p_id text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  result text;
BEGIN
  IF p_id IS NULL THEN
    RETURN NULL;
  END IF;
  EXECUTE format('SELECT parish_id FROM %s WHERE id = $1', p_table) INTO result USING p_id;
  RETURN result;
END
$$;

-- The first writer of a parish nobody has yet becomes its owner.
CREATE OR REPLACE FUNCTION public.grant_owner_of_new_parish() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF auth.uid() IS NULL OR NEW.id IS NULL THEN
    RETURN NEW;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM public.user_parish_permissions WHERE parish_id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parishes WHERE id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parish_configurations WHERE id = NEW.id) THEN
    INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level, granted_by)
    VALUES (auth.uid()::text, NEW.id, 'owner', NULL)
    ON CONFLICT (user_id, parish_id) DO NOTHING;
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS parishes_grant_owner ON public.parishes;
CREATE TRIGGER parishes_grant_owner BEFORE INSERT ON public.parishes
  FOR EACH ROW EXECUTE FUNCTION public.grant_owner_of_new_parish();
DROP TRIGGER IF EXISTS parish_configurations_grant_owner ON public.parish_configurations;
CREATE TRIGGER parish_configurations_grant_owner BEFORE INSERT ON public.parish_configurations
  FOR EACH ROW EXECUTE FUNCTION public.grant_owner_of_new_parish();

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO anon, authenticated, service_role;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO anon, authenticated, service_role;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public TO anon, authenticated, service_role;

DO $$
DECLARE
  t text;
  scope text;
  access text;
BEGIN
  -- Row-level security on every table; the service role bypasses it.
  FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP
    EXECUTE format('ALTER TABLE public.%I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_insert ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_update ON public.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS parish_delete ON public.%I', t);
  END LOOP;

  -- The server's clock on every write.
  FOR t IN SELECT c.table_name FROM information_schema.columns c
           JOIN pg_tables p ON p.tablename = c.table_name AND p.schemaname = 'public'
           WHERE c.table_schema = 'public' AND c.column_name = 'updated_at' LOOP
    EXECUTE format('DROP TRIGGER IF EXISTS set_updated_at ON public.%I', t);
    EXECUTE format('CREATE TRIGGER set_updated_at BEFORE INSERT OR UPDATE ON public.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public.set_server_updated_at()', t);
  END LOOP;

  -- Parish-owned tables: the parish is named by a column of the row.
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
    -- A parish row and its configuration are checked row by row: the owner
    -- grant of a new parish appears during the statement that writes it.
    IF t IN ('parishes', 'parish_configurations') THEN
      access := format('public.has_parish_access(%s)', scope);
    ELSE
      access := format('(%s) IN (SELECT public.my_parish_ids())', scope);
    END IF;
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated '
                   'USING (%s OR public.is_operator())', t, access);
    EXECUTE format('CREATE POLICY parish_insert ON public.%I FOR INSERT TO authenticated '
                   'WITH CHECK (%s)', t, access);
    EXECUTE format('CREATE POLICY parish_update ON public.%I FOR UPDATE TO authenticated '
                   'USING (%s) WITH CHECK (%s)', t, access, access);
    EXECUTE format('CREATE POLICY parish_delete ON public.%I FOR DELETE TO authenticated '
                   'USING (%s)', t, access);
  END LOOP;
END
$$;

-- Per-user tables.
CREATE POLICY parish_read ON public.two_factor_auth FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text);
CREATE POLICY parish_insert ON public.two_factor_auth FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text);
CREATE POLICY parish_update ON public.two_factor_auth FOR UPDATE TO authenticated
  USING (user_id = auth.uid()::text) WITH CHECK (user_id = auth.uid()::text);
CREATE POLICY parish_delete ON public.two_factor_auth FOR DELETE TO authenticated
  USING (user_id = auth.uid()::text);

CREATE POLICY parish_read ON public.user_device_tokens FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text);
CREATE POLICY parish_insert ON public.user_device_tokens FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text);
CREATE POLICY parish_update ON public.user_device_tokens FOR UPDATE TO authenticated
  USING (user_id = auth.uid()::text) WITH CHECK (user_id = auth.uid()::text);
CREATE POLICY parish_delete ON public.user_device_tokens FOR DELETE TO authenticated
  USING (user_id = auth.uid()::text);

-- Grants: a user sees their own grants and those of the parishes they share;
-- an owner grants and withdraws the other levels; nobody writes "owner" rows.
CREATE POLICY parish_read ON public.user_parish_permissions FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text OR public.has_parish_access(parish_id) OR public.is_operator());
CREATE POLICY parish_insert ON public.user_parish_permissions FOR INSERT TO authenticated
  WITH CHECK (permission_level <> 'owner' AND public.is_parish_owner(parish_id));
CREATE POLICY parish_update ON public.user_parish_permissions FOR UPDATE TO authenticated
  USING (permission_level <> 'owner' AND public.is_parish_owner(parish_id))
  WITH CHECK (permission_level <> 'owner' AND public.is_parish_owner(parish_id));
CREATE POLICY parish_delete ON public.user_parish_permissions FOR DELETE TO authenticated
  USING (permission_level <> 'owner' AND public.is_parish_owner(parish_id));

CREATE POLICY parish_read ON public.operators FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text);

CREATE POLICY parish_read ON public.support_tickets FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text OR public.has_parish_access(parish_id) OR public.is_operator());
CREATE POLICY parish_insert ON public.support_tickets FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text AND (parish_id IS NULL OR public.has_parish_access(parish_id)));
CREATE POLICY parish_update ON public.support_tickets FOR UPDATE TO authenticated
  USING (public.is_operator()) WITH CHECK (public.is_operator());

CREATE POLICY parish_read ON public.parish_daily_backups FOR SELECT TO authenticated
  USING (public.has_parish_access(parish_id) OR public.is_operator());

CREATE POLICY parish_read ON public.system_incidents FOR SELECT TO authenticated
  USING (public.has_parish_access(parish_id) OR public.is_operator());
CREATE POLICY parish_insert ON public.system_incidents FOR INSERT TO authenticated
  WITH CHECK (public.is_operator());
CREATE POLICY parish_update ON public.system_incidents FOR UPDATE TO authenticated
  USING (public.is_operator()) WITH CHECK (public.is_operator());
-- record_locks has no policy: only the lock procedures below reach it.
