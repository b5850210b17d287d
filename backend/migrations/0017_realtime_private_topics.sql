-- The parish configuration's change channel is private to the parish:
-- "parish_<id>_config_changes", joined by that parish's members only, like
-- its sync broadcast channel. A shared topic let anyone holding the anon key
-- join it and broadcast to every signed-in user.
CREATE OR REPLACE FUNCTION public.may_join_channel(p_topic text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  m text[];
  rel regclass;
BEGIN
  IF auth.uid() IS NULL OR p_topic IS NULL THEN
    RETURN false;
  END IF;
  m := regexp_match(p_topic, '^parish_(.+)_(sync_broadcast|config_changes)$');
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

-- The channel rules on the platform's message table, where one exists (the
-- hosted service; the local back end has it too): reading a channel's
-- messages and writing to it are the members' alone.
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
