-- Booking confirmations that the parish office sends through the cloud.
-- The function only queues the message for the project's mail worker, which
-- holds the mail key; the application never sees one. The caller must write
-- for the parish, and one user queues at most 20 messages an hour.

-- Server-only data lives outside the schema that REST serves.
CREATE SCHEMA IF NOT EXISTS private;
REVOKE ALL ON SCHEMA private FROM PUBLIC;

CREATE TABLE IF NOT EXISTS private.outgoing_emails (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  parish_id text NOT NULL REFERENCES public.parishes(id) ON DELETE CASCADE,
  user_id text NOT NULL,
  kind text NOT NULL DEFAULT 'intention_confirmation',
  recipient text NOT NULL,
  subject text NOT NULL,
  body text NOT NULL,
  status text NOT NULL DEFAULT 'queued',
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS outgoing_emails_user_time ON private.outgoing_emails (user_id, created_at);
REVOKE ALL ON private.outgoing_emails FROM PUBLIC;

CREATE OR REPLACE FUNCTION public.send_intention_confirmation(p_parish_id text, p_to text, p_subject text,
                                                              p_body text)
RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  caller text := auth.uid()::text;
  recent integer;
  queued uuid;
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  IF NOT public.has_parish_write_access(p_parish_id) THEN
    RAISE EXCEPTION 'no right to send for this parish' USING ERRCODE = '42501';
  END IF;
  IF p_to IS NULL OR length(p_to) > 254 OR p_to !~ '^[^@[:space:],;<>]+@[^@[:space:],;<>]+\.[^@[:space:],;<>]+$' THEN
    RAISE EXCEPTION 'invalid recipient address' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_subject, '') = '' OR length(p_subject) > 300 OR p_subject ~ '[\r\n]' THEN
    RAISE EXCEPTION 'invalid subject' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_body, '') = '' OR length(p_body) > 20000 THEN
    RAISE EXCEPTION 'invalid body' USING ERRCODE = '22023';
  END IF;
  -- One count at a time per user, so parallel calls cannot pass the limit together.
  PERFORM pg_advisory_xact_lock(hashtext('outgoing_emails:' || caller));
  SELECT count(*) INTO recent FROM private.outgoing_emails
  WHERE user_id = caller AND created_at > now() - interval '1 hour';
  IF recent >= 20 THEN
    RAISE EXCEPTION 'too many messages, try again later' USING ERRCODE = '54000';
  END IF;
  INSERT INTO private.outgoing_emails (parish_id, user_id, recipient, subject, body)
  VALUES (p_parish_id, caller, p_to, p_subject, p_body)
  RETURNING id INTO queued;
  RETURN jsonb_build_object('ok', true, 'id', queued);
END
$$;
REVOKE ALL ON FUNCTION public.send_intention_confirmation(text, text, text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.send_intention_confirmation(text, text, text, text) TO authenticated;
