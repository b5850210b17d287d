-- The assistant's bookkeeping (the caller's session and its limits, the
-- question and the answer recorded) runs with the owner's rights, so it is
-- no longer in the schema that the REST API serves: only agent_message calls
-- it. Called any other way it still keeps the limits of agent_message: a
-- question of 1 to 4000 characters, and one answer of at most 20000
-- characters to the question opened in the same transaction.
CREATE SCHEMA IF NOT EXISTS assistant_private;
REVOKE ALL ON SCHEMA assistant_private FROM PUBLIC, anon;
GRANT USAGE ON SCHEMA assistant_private TO authenticated, service_role;

CREATE OR REPLACE FUNCTION assistant_private.open_message(p_session_id text, p_content text)
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  s public.agent_sessions;
  recent integer;
BEGIN
  IF me IS NULL THEN RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization'); END IF;
  IF NOT public.mfa_satisfied() THEN RETURN public._agent_error('FORBIDDEN', 'The second factor is required'); END IF;
  IF p_content IS NULL OR btrim(p_content) = '' THEN
    RETURN public._agent_error('INVALID_REQUEST', 'content is required');
  END IF;
  IF char_length(p_content) > 4000 THEN
    RETURN public._agent_error('MESSAGE_TOO_LONG', 'The message is too long (4000 characters at most).');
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
  UPDATE public.agent_sessions SET message_count = message_count + 1, last_activity_at = now() WHERE id = s.id;
  -- The one answer this question may get, in this transaction.
  PERFORM set_config('sarvel.agent_awaiting_reply', s.id, true);
  -- The parish of the session only while the caller still belongs to it.
  IF s.parish_id IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM public.user_parish_permissions WHERE user_id = me AND parish_id = s.parish_id) THEN
    s.parish_id := NULL;
  END IF;
  RETURN jsonb_build_object('id', s.id, 'parish_id', s.parish_id);
END
$$;

CREATE OR REPLACE FUNCTION assistant_private.record_reply(p_session_id text, p_content text)
RETURNS text LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  reply_id text;
BEGIN
  IF me IS NULL OR NOT public.mfa_satisfied() OR p_session_id IS NULL
     OR coalesce(current_setting('sarvel.agent_awaiting_reply', true), '') <> p_session_id
     OR p_content IS NULL OR char_length(p_content) > 20000
     OR NOT EXISTS (SELECT 1 FROM public.agent_sessions WHERE id = p_session_id AND user_id = me) THEN
    RETURN NULL;
  END IF;
  PERFORM set_config('sarvel.agent_awaiting_reply', '', true);
  INSERT INTO public.agent_messages (session_id, user_id, role, content)
    VALUES (p_session_id, me, 'assistant', p_content) RETURNING id INTO reply_id;
  UPDATE public.agent_sessions SET message_count = message_count + 1, last_activity_at = now() WHERE id = p_session_id;
  RETURN reply_id;
END
$$;

REVOKE ALL ON FUNCTION assistant_private.open_message(text, text), assistant_private.record_reply(text, text)
  FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION assistant_private.open_message(text, text), assistant_private.record_reply(text, text)
  TO authenticated, service_role;

CREATE OR REPLACE FUNCTION public.agent_message(p_session_id text, p_content text, p_language text)
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY INVOKER SET search_path = public AS $$
DECLARE
  opened jsonb;
  lang text := lower(left(btrim(coalesce(p_language, '')), 2));
  answer jsonb;
  reply_id text;
  started timestamptz := clock_timestamp();
BEGIN
  IF auth.uid() IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  IF NOT public.mfa_satisfied() THEN
    RETURN public._agent_error('FORBIDDEN', 'The second factor is required');
  END IF;
  IF p_content IS NULL OR btrim(p_content) = '' THEN
    RETURN public._agent_error('INVALID_REQUEST', 'content is required');
  END IF;
  IF char_length(p_content) > 4000 THEN
    RETURN public._agent_error('MESSAGE_TOO_LONG',
      public._agent_say(lang, 'Wiadomość jest za długa (najwyżej 4000 znaków).',
                        'The message is too long (4000 characters at most).'));
  END IF;
  IF lang = '' THEN lang := 'pl'; END IF;
  opened := assistant_private.open_message(p_session_id, p_content);
  IF opened ? 'error' THEN RETURN opened; END IF;
  answer := public._agent_answer(opened ->> 'parish_id', p_content, lang);
  IF answer IS NULL THEN
    RETURN public._agent_error('HANDOVER', 'Answered by the built-in rules');
  END IF;
  reply_id := assistant_private.record_reply(opened ->> 'id', answer ->> 'content');
  RETURN answer || jsonb_build_object(
    'message_id', reply_id,
    'usage', jsonb_build_object('input_tokens', 0, 'output_tokens', 0,
      'total_latency_ms', (extract(epoch FROM clock_timestamp() - started) * 1000)::integer,
      'estimated_cost_usd', 0));
END
$$;

DROP FUNCTION IF EXISTS public._agent_open_message(text, text);
DROP FUNCTION IF EXISTS public._agent_record_reply(text, text);
