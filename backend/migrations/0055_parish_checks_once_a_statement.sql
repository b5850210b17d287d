-- The read rules that check the parish run their check once a statement, not
-- once a row: one service holds every parish, so a check made per row costs
-- what the whole service costs, for every read of every desk.
-- - The caller's parishes are read as a set (my_parish_ids(), hashed once a
--   statement) and the operator test and the caller's id as values
--   ((SELECT ...), once a statement), in place of functions called per row.
-- - A parish row and its configuration are admitted by a list of the
--   parishes the caller reads (every one for an operator), which their
--   primary keys look up: the configurations a client reads whole cost what
--   its own parishes cost, not what the service holds. A parish created by
--   the statement being checked gets its owner grant from that statement's
--   own trigger, after the list was read; such a row is written now (its
--   updated_at is the server's clock of this statement, which an index
--   finds too), so only rows of this statement are checked one by one, as
--   before.
-- The rules admit the same rows as those they replace.

-- The parishes whose row (p_table 'parishes') or configuration (any other
-- value) the caller reads: an operator's are those the statement sees.
CREATE OR REPLACE FUNCTION public.readable_parish_ids(p_table text) RETURNS text[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF public.is_operator() THEN
    IF p_table = 'parishes' THEN
      RETURN ARRAY(SELECT id FROM public.parishes);
    END IF;
    RETURN ARRAY(SELECT id FROM public.parish_configurations);
  END IF;
  RETURN ARRAY(SELECT public.my_parish_ids());
END
$$;
REVOKE ALL ON FUNCTION public.readable_parish_ids(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.readable_parish_ids(text) TO authenticated, service_role;

DO $$
DECLARE
  t text;
  scope text;
BEGIN
  -- The parish-owned tables of the registers, families, offerings and
  -- campaigns: the parish is named by the row, or by its family or campaign,
  -- or by the stored row of the same id (a deletion marker upserted by id).
  FOREACH t IN ARRAY ARRAY[
      'priests', 'masses', 'intention_types', 'intentions', 'mass_schedules', 'families', 'family_members',
      'family_card_versions', 'family_card_people', 'family_card_couples', 'family_card_children',
      'family_card_other_residents', 'family_roles', 'family_audit_logs', 'baptisms', 'confirmations', 'marriages',
      'funerals', 'first_communions', 'offerings', 'offering_categories', 'fundraising_campaigns',
      'newsletter_campaigns', 'campaign_milestones', 'donor_wall_entries', 'donations'] LOOP
    CONTINUE WHEN to_regclass('public.' || quote_ident(t)) IS NULL;
    scope := CASE t
      WHEN 'family_members' THEN 'coalesce(parish_id, public.family_parish(family_id))'
      WHEN 'campaign_milestones' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
      WHEN 'donor_wall_entries' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
      WHEN 'donations' THEN 'coalesce(parish_id, public.campaign_parish(campaign_id))'
      ELSE format('coalesce(parish_id, public.existing_parish(%L::regclass, id))', 'public.' || quote_ident(t))
    END;
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated '
                   'USING ((%s) IN (SELECT public.my_parish_ids()) OR (SELECT public.is_operator()))', t, scope);
  END LOOP;

  FOREACH t IN ARRAY ARRAY['parishes', 'parish_configurations'] LOOP
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated '
                   'USING (id = ANY ((SELECT public.readable_parish_ids(%L))::text[]) '
                   'OR (updated_at >= statement_timestamp() AND (public.has_parish_access(id) OR public.is_operator())))',
                   t, t);
  END LOOP;

  FOREACH t IN ARRAY ARRAY['audit_logs', 'parish_daily_backups', 'system_incidents'] LOOP
    CONTINUE WHEN to_regclass('public.' || quote_ident(t)) IS NULL;
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated '
                   'USING (parish_id IN (SELECT public.my_parish_ids()) OR (SELECT public.is_operator()))', t);
  END LOOP;

  FOREACH t IN ARRAY ARRAY['parishioner_memberships', 'parishioner_requests'] LOOP
    CONTINUE WHEN to_regclass('public.' || quote_ident(t)) IS NULL;
    EXECUTE format('DROP POLICY IF EXISTS parish_read ON public.%I', t);
    EXECUTE format('CREATE POLICY parish_read ON public.%I FOR SELECT TO authenticated '
                   'USING (user_id = (SELECT auth.uid()::text) OR parish_id IN (SELECT public.my_parish_ids()) '
                   'OR (SELECT public.is_operator()))', t);
  END LOOP;

  FOREACH t IN ARRAY ARRAY['module_settings', 'document_settings'] LOOP
    CONTINUE WHEN to_regclass('public.' || quote_ident(t)) IS NULL;
    EXECUTE format('DROP POLICY IF EXISTS operator_all ON public.%I', t);
    EXECUTE format('CREATE POLICY operator_all ON public.%I FOR ALL TO authenticated '
                   'USING ((SELECT public.is_operator())) WITH CHECK ((SELECT public.is_operator()))', t);
  END LOOP;
END
$$;

DROP POLICY IF EXISTS parish_read ON public.user_parish_permissions;
CREATE POLICY parish_read ON public.user_parish_permissions FOR SELECT TO authenticated
  USING (user_id = (SELECT auth.uid()::text) OR parish_id IN (SELECT public.my_parish_ids())
         OR (SELECT public.is_operator()));

-- Objects of the older layout are still checked one by one, the rest by the set.
DROP POLICY IF EXISTS parish_assets_read ON storage.objects;
CREATE POLICY parish_assets_read ON storage.objects FOR SELECT TO authenticated
  USING (bucket_id = 'parish-assets'
         AND (public.parish_asset_parish(name) IN (SELECT public.my_parish_ids())
              OR (SELECT public.is_operator())
              OR (owner_id IS NOT NULL AND public.parish_asset_parish(name) IS NULL
                  AND public.legacy_parish_asset_visible(name, owner_id))));

DO $$
BEGIN
  IF to_regclass('realtime.messages') IS NOT NULL THEN
    EXECUTE 'DROP POLICY IF EXISTS sarvel_parish_channels_read ON realtime.messages';
    EXECUTE 'DROP POLICY IF EXISTS sarvel_parish_channels_write ON realtime.messages';
    EXECUTE 'CREATE POLICY sarvel_parish_channels_read ON realtime.messages FOR SELECT TO authenticated '
            'USING ((SELECT public.may_join_channel(realtime.topic())))';
    EXECUTE 'CREATE POLICY sarvel_parish_channels_write ON realtime.messages FOR INSERT TO authenticated '
            'WITH CHECK ((SELECT public.may_join_channel(realtime.topic())))';
  END IF;
END
$$;
