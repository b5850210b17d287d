-- The sender of queued mail: the back end's mail worker claims what is due,
-- sends it through the e-mail API and marks each mail sent, or queued again
-- with a growing wait, or failed after the last attempt or a refusal that a
-- retry cannot mend. Support notices are queued here too, to the support
-- address the deployment sets. The caller of a confirmation reads what
-- became of it (only their own).

ALTER TABLE private.outgoing_emails ALTER COLUMN parish_id DROP NOT NULL;
ALTER TABLE private.outgoing_emails
  ADD COLUMN IF NOT EXISTS attempts integer NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS next_attempt_at timestamptz NOT NULL DEFAULT now(),
  ADD COLUMN IF NOT EXISTS claimed_at timestamptz,
  ADD COLUMN IF NOT EXISTS sent_at timestamptz,
  ADD COLUMN IF NOT EXISTS provider_id text,
  ADD COLUMN IF NOT EXISTS last_error text;
CREATE INDEX IF NOT EXISTS outgoing_emails_due ON private.outgoing_emails (status, next_attempt_at);

CREATE TABLE IF NOT EXISTS private.mail_settings (
  name text PRIMARY KEY,
  value text NOT NULL
);
REVOKE ALL ON private.mail_settings FROM PUBLIC;

CREATE OR REPLACE FUNCTION private.queue_support_notice() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = private, public AS $$
BEGIN
  INSERT INTO private.outgoing_emails (parish_id, user_id, kind, recipient, subject, body)
  VALUES (NEW.parish_id, NEW.user_id, 'support',
          coalesce((SELECT value FROM private.mail_settings WHERE name = 'support_recipient'), ''),
          left('[Sarvel] ' || coalesce(NEW.category, '') || ': ' ||
               regexp_replace(coalesce(NEW.subject, ''), '[\r\n]+', ' ', 'g'), 300),
          'Od: ' || coalesce(NEW.user_email, '') || E'\nParafia: ' || coalesce(NEW.parish_id, '') ||
          E'\nZgłoszenie: ' || NEW.ticket_id || E'\n\n' || left(coalesce(NEW.message, ''), 15000));
  RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS support_notice_mail ON private.support_notices;
CREATE TRIGGER support_notice_mail AFTER INSERT ON private.support_notices
  FOR EACH ROW EXECUTE FUNCTION private.queue_support_notice();

-- The due mails, each claimed once (a claim older than ten minutes is a
-- worker that died, and is taken again).
CREATE OR REPLACE FUNCTION private.claim_outgoing_emails(p_limit integer) RETURNS jsonb
LANGUAGE sql VOLATILE AS $$
  WITH due AS (
    SELECT id FROM private.outgoing_emails
     WHERE (status = 'queued' AND next_attempt_at <= now())
        OR (status = 'sending' AND claimed_at < now() - interval '10 minutes')
     ORDER BY created_at LIMIT greatest(1, least(p_limit, 100))
     FOR UPDATE SKIP LOCKED),
  claimed AS (
    UPDATE private.outgoing_emails o SET status = 'sending', attempts = o.attempts + 1, claimed_at = now()
      FROM due WHERE o.id = due.id
    RETURNING o.id, o.recipient, o.subject, o.body, o.attempts)
  SELECT coalesce(jsonb_agg(jsonb_build_object('id', id, 'to', recipient, 'subject', subject, 'body', body,
                                               'attempts', attempts)), '[]'::jsonb)
    FROM claimed
$$;

-- Waits before the next attempt: 30 s, 1, 2 and 4 minutes; the fifth failure is final.
CREATE OR REPLACE FUNCTION private.finish_outgoing_email(p_id uuid, p_sent boolean, p_retry boolean, p_error text,
                                                         p_provider_id text) RETURNS text
LANGUAGE sql VOLATILE AS $$
  UPDATE private.outgoing_emails SET
    status = CASE WHEN p_sent THEN 'sent' WHEN p_retry AND attempts < 5 THEN 'queued' ELSE 'failed' END,
    sent_at = CASE WHEN p_sent THEN now() END,
    provider_id = CASE WHEN p_sent THEN p_provider_id END,
    last_error = CASE WHEN p_sent THEN NULL ELSE left(p_error, 500) END,
    next_attempt_at = CASE WHEN NOT p_sent AND p_retry AND attempts < 5
                           THEN now() + make_interval(secs => 30 * power(2, attempts - 1)) ELSE next_attempt_at END,
    claimed_at = NULL
  WHERE id = p_id AND status = 'sending'
  RETURNING status
$$;
REVOKE ALL ON FUNCTION private.claim_outgoing_emails(integer), private.finish_outgoing_email(uuid, boolean, boolean, text, text)
  FROM PUBLIC;

-- What became of one of the caller's own mails.
CREATE OR REPLACE FUNCTION public.outgoing_email_status(p_id text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  m record;
BEGIN
  IF auth.uid() IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  IF p_id IS NULL OR p_id !~ '^[0-9a-fA-F-]{36}$' THEN
    RAISE EXCEPTION 'no such mail of the caller' USING ERRCODE = '42501';
  END IF;
  SELECT status, attempts, next_attempt_at, last_error INTO m FROM private.outgoing_emails
   WHERE id = p_id::uuid AND user_id = auth.uid()::text;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'no such mail of the caller' USING ERRCODE = '42501';
  END IF;
  RETURN jsonb_build_object('id', p_id,
    'status', CASE WHEN m.status = 'sending' THEN 'queued' ELSE m.status END,
    'attempts', m.attempts,
    'retry_at', CASE WHEN m.status = 'queued' AND m.attempts > 0 THEN m.next_attempt_at END,
    'error', m.last_error);
END
$$;
REVOKE ALL ON FUNCTION public.outgoing_email_status(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.outgoing_email_status(text) TO authenticated;
