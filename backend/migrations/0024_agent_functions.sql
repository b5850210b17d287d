-- The assistant's server functions "agent-session-start" and "agent-message"
-- as database functions: a session belongs to the user who started it, and a
-- message naming another user's session, an ended one or none is refused.
-- Errors are answered as {"error", "code", "retry_after_seconds"} maps.

CREATE TABLE IF NOT EXISTS public.agent_sessions (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "user_id" text NOT NULL,
  "parish_id" text,
  "role" text NOT NULL DEFAULT 'viewer',
  "status" text NOT NULL DEFAULT 'active',
  "model" text NOT NULL DEFAULT 'sarvel-office-rules',
  "message_count" integer NOT NULL DEFAULT 0,
  "started_at" timestamptz NOT NULL DEFAULT now(),
  "last_activity_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "agent_sessions_user_idx" ON public.agent_sessions ("user_id");

CREATE TABLE IF NOT EXISTS public.agent_messages (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "session_id" text NOT NULL REFERENCES public.agent_sessions ("id") ON DELETE CASCADE,
  "user_id" text NOT NULL,
  "role" text NOT NULL,
  "content" text NOT NULL,
  "created_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "agent_messages_user_time_idx" ON public.agent_messages ("user_id", "created_at");

ALTER TABLE public.agent_sessions ENABLE ROW LEVEL SECURITY;
ALTER TABLE public.agent_messages ENABLE ROW LEVEL SECURITY;
-- A user reads their own sessions and messages; only the functions write them.
DROP POLICY IF EXISTS agent_sessions_own ON public.agent_sessions;
CREATE POLICY agent_sessions_own ON public.agent_sessions FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text);
DROP POLICY IF EXISTS agent_messages_own ON public.agent_messages;
CREATE POLICY agent_messages_own ON public.agent_messages FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text);
REVOKE ALL ON public.agent_sessions, public.agent_messages FROM PUBLIC, anon, authenticated;
GRANT SELECT ON public.agent_sessions, public.agent_messages TO authenticated;
GRANT ALL ON public.agent_sessions, public.agent_messages TO service_role;

CREATE OR REPLACE FUNCTION public._agent_error(p_code text, p_error text, p_retry integer DEFAULT NULL)
RETURNS jsonb LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_retry IS NULL THEN jsonb_build_object('error', p_error, 'code', p_code)
              ELSE jsonb_build_object('error', p_error, 'code', p_code, 'retry_after_seconds', p_retry) END
$$;

CREATE OR REPLACE FUNCTION public._agent_session_json(s public.agent_sessions)
RETURNS jsonb LANGUAGE sql STABLE AS $$
  SELECT jsonb_build_object(
    'id', s.id, 'parish_id', coalesce(s.parish_id, ''), 'user_id', s.user_id, 'role', s.role,
    'status', s.status, 'context', '{}'::jsonb,
    'started_at', to_char(s.started_at AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
    'last_activity_at', to_char(s.last_activity_at AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
    'message_count', s.message_count, 'model', s.model,
    'total_input_tokens', 0, 'total_output_tokens', 0,
    'config', jsonb_build_object('max_messages_in_context', 20,
                                 'available_tools', jsonb_build_array('registry_navigation', 'get_parish_stats'),
                                 'llm_model', s.model, 'cost_estimate_per_message', 0),
    'realtime_channels', jsonb_build_object('agent', 'agent:' || s.id, 'action', 'agent_action:' || s.id,
                                            'log', 'agent_log:' || s.id))
$$;

CREATE OR REPLACE FUNCTION public.agent_session_start()
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  grant_row record;
  s public.agent_sessions;
BEGIN
  IF me IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  SELECT parish_id, permission_level INTO grant_row FROM public.user_parish_permissions
    WHERE user_id = me ORDER BY created_at, parish_id LIMIT 1;
  INSERT INTO public.agent_sessions (user_id, parish_id, role)
    VALUES (me, grant_row.parish_id, coalesce(grant_row.permission_level, 'viewer'))
    RETURNING * INTO s;
  RETURN public._agent_session_json(s);
END
$$;

CREATE OR REPLACE FUNCTION public.agent_message(p_session_id text, p_content text)
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  s public.agent_sessions;
  recent integer;
  upcoming integer := 0;
  answer text;
  reply_id text;
  started timestamptz := clock_timestamp();
BEGIN
  IF me IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  IF p_content IS NULL OR btrim(p_content) = '' THEN
    RETURN public._agent_error('INVALID_REQUEST', 'content is required');
  END IF;
  IF char_length(p_content) > 4000 THEN
    RETURN public._agent_error('MESSAGE_TOO_LONG', 'Wiadomość jest za długa (najwyżej 4000 znaków).');
  END IF;
  SELECT * INTO s FROM public.agent_sessions WHERE id = p_session_id FOR UPDATE;
  -- Another user's session answers as one that does not exist.
  IF NOT FOUND OR s.user_id <> me OR s.status <> 'active' THEN
    RETURN public._agent_error('INVALID_SESSION', 'Session not found');
  END IF;
  IF s.message_count >= 200 THEN
    RETURN public._agent_error('SESSION_RATE_LIMIT', 'Session message limit reached');
  END IF;
  SELECT count(*) INTO recent FROM public.agent_messages
    WHERE user_id = me AND role = 'user' AND created_at > now() - interval '1 minute';
  IF recent >= 30 THEN
    RETURN public._agent_error('RATE_LIMIT', 'Too many requests', 60);
  END IF;
  INSERT INTO public.agent_messages (session_id, user_id, role, content) VALUES (s.id, me, 'user', p_content);
  -- The parish of the session only while the caller still belongs to it.
  IF s.parish_id IS NOT NULL AND EXISTS (
       SELECT 1 FROM public.user_parish_permissions WHERE user_id = me AND parish_id = s.parish_id) THEN
    SELECT count(*) INTO upcoming FROM public.intentions
      WHERE parish_id = s.parish_id AND NOT is_deleted AND intention_date >= date_trunc('day', now());
  END IF;
  answer := 'Szczęść Boże! Serwer kancelarii Sarvel przyjął pytanie. W Księdze Intencji parafii jest '
            || upcoming || ' zaplanowanych intencji od dziś.';
  INSERT INTO public.agent_messages (session_id, user_id, role, content)
    VALUES (s.id, me, 'assistant', answer) RETURNING id INTO reply_id;
  UPDATE public.agent_sessions SET message_count = message_count + 2, last_activity_at = now() WHERE id = s.id;
  RETURN jsonb_build_object(
    'message_id', reply_id,
    'content', answer,
    'tool_executions', jsonb_build_array(jsonb_build_object(
      'name', 'get_parish_stats', 'success', true, 'latency_ms', 0,
      'result_preview', jsonb_build_object('upcoming_intentions', upcoming))),
    'actions', jsonb_build_array(jsonb_build_object(
      'id', 'nav_intentions', 'label', 'Księga Intencji', 'type', 'navigate', 'target', '/intentions',
      'icon', 'calendar')),
    'usage', jsonb_build_object('input_tokens', 0, 'output_tokens', 0,
      'total_latency_ms', (extract(epoch FROM clock_timestamp() - started) * 1000)::integer,
      'estimated_cost_usd', 0));
END
$$;

REVOKE ALL ON FUNCTION public.agent_session_start(), public.agent_message(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.agent_session_start(), public.agent_message(text, text) TO authenticated, service_role;
