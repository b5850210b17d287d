-- Row changes reach realtime subscribers only for the tables of the
-- publication "supabase_realtime"; the hosted platform creates it empty.
-- two_factor_auth stays out: its rows hold secrets.
DO $$
DECLARE t text;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_publication WHERE pubname = 'supabase_realtime') THEN
    CREATE PUBLICATION supabase_realtime;
  END IF;
  FOREACH t IN ARRAY ARRAY[
    'parishes', 'parish_configurations', 'priests', 'masses', 'intention_types', 'intentions',
    'mass_schedules', 'families', 'family_members', 'family_card_versions', 'family_card_people',
    'family_card_couples', 'family_card_children', 'family_card_other_residents', 'family_roles',
    'family_audit_logs', 'baptisms', 'confirmations', 'marriages', 'funerals', 'first_communions',
    'offerings', 'offering_categories', 'fundraising_campaigns', 'newsletter_campaigns',
    'user_parish_permissions', 'support_tickets', 'record_locks'] LOOP
    IF to_regclass(format('public.%I', t)) IS NOT NULL AND NOT EXISTS (
        SELECT 1 FROM pg_publication_tables
        WHERE pubname = 'supabase_realtime' AND schemaname = 'public' AND tablename = t) THEN
      EXECUTE format('ALTER PUBLICATION supabase_realtime ADD TABLE public.%I', t);
    END IF;
  END LOOP;
END
$$;
