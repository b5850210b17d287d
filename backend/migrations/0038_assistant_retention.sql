-- The assistant's conversations on the server: the user's "clear" removes
-- every message of theirs there too, and the back end keeps no conversation
-- longer than the stated period (30 days unless the deployment sets
-- another), by a job it runs itself (and through pg_cron where the hosted
-- database has it).

CREATE TABLE IF NOT EXISTS private.retention_settings (
  name text PRIMARY KEY,
  keep_days integer NOT NULL CHECK (keep_days BETWEEN 1 AND 3650)
);
REVOKE ALL ON private.retention_settings FROM PUBLIC;
INSERT INTO private.retention_settings (name, keep_days) VALUES ('agent_conversations', 30) ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION public.agent_clear_history()
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  removed integer;
BEGIN
  IF me IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  IF NOT public.mfa_satisfied() THEN
    RETURN public._agent_error('FORBIDDEN', 'The second factor is required');
  END IF;
  DELETE FROM public.agent_messages WHERE user_id = me;
  GET DIAGNOSTICS removed = ROW_COUNT;
  UPDATE public.agent_sessions SET message_count = 0 WHERE user_id = me;
  RETURN jsonb_build_object('deleted_messages', removed);
END
$$;
REVOKE ALL ON FUNCTION public.agent_clear_history() FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.agent_clear_history() TO authenticated, service_role;

-- Messages older than the period go, and sessions idle for longer with them.
CREATE OR REPLACE FUNCTION private.purge_old_conversations() RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  days integer := coalesce((SELECT keep_days FROM private.retention_settings WHERE name = 'agent_conversations'), 30);
  gone integer;
  idle integer;
BEGIN
  DELETE FROM public.agent_messages WHERE created_at < now() - make_interval(days => days);
  GET DIAGNOSTICS gone = ROW_COUNT;
  DELETE FROM public.agent_sessions WHERE last_activity_at < now() - make_interval(days => days);
  GET DIAGNOSTICS idle = ROW_COUNT;
  RETURN gone + idle;
END
$$;
REVOKE ALL ON FUNCTION private.purge_old_conversations() FROM PUBLIC;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_cron') THEN
    EXECUTE $cron$SELECT cron.schedule('sarvel-purge-conversations', '17 3 * * *',
                                       'SELECT private.purge_old_conversations()')$cron$;
  END IF;
END
$$;
