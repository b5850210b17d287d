-- The service's mail sender mails only for a parish and about its own
-- business. A booking confirmation names one of the parish's own intentions
-- as stored in the cloud and goes to one address, the orderer's, stored with
-- that intention at its first confirmation (another address is refused while
-- a mail to the first one is still queued or went out). The office writes the
-- subject and the body; the sender's name is the parish's, and replies go to
-- the parish's address. A parish sends at most 100 confirmations a day (10
-- while it is younger than seven days), an address receives at most 5 a day
-- from the whole service, and a user queues at most 20 mails an hour. A
-- support notice goes only to the service's support address, with the
-- author's address to reply to. The mail worker reads the recipient when it
-- sends, from these rules, never from what a row says alone.

ALTER TABLE private.outgoing_emails
  ADD COLUMN IF NOT EXISTS intention_id text,
  ADD COLUMN IF NOT EXISTS sender_name text,
  ADD COLUMN IF NOT EXISTS reply_to text;
ALTER TABLE private.outgoing_emails DROP CONSTRAINT IF EXISTS outgoing_emails_known_kind;
ALTER TABLE private.outgoing_emails ADD CONSTRAINT outgoing_emails_known_kind
  CHECK (kind IN ('intention_confirmation', 'support'));
CREATE INDEX IF NOT EXISTS outgoing_emails_parish_time ON private.outgoing_emails (parish_id, created_at);
CREATE INDEX IF NOT EXISTS outgoing_emails_recipient_time ON private.outgoing_emails (lower(recipient), created_at);
CREATE INDEX IF NOT EXISTS outgoing_emails_intention ON private.outgoing_emails (intention_id);

-- The orderer's address of an intention; it goes with the intention.
CREATE TABLE IF NOT EXISTS private.intention_mail_recipients (
  intention_id text PRIMARY KEY REFERENCES public.intentions (id) ON DELETE CASCADE,
  parish_id text NOT NULL,
  recipient text NOT NULL,
  stored_at timestamptz NOT NULL DEFAULT now()
);
REVOKE ALL ON private.intention_mail_recipients FROM PUBLIC;

-- A display name that reads as a name and nothing else: no address, no
-- header syntax, no control characters.
CREATE OR REPLACE FUNCTION private.mail_display_name(p_text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(left(btrim(regexp_replace(regexp_replace(coalesce(p_text, ''), '[[:cntrl:]<>"\\@,;:()\[\]]', ' ', 'g'),
                                          '\s+', ' ', 'g')), 120), '')
$$;

CREATE OR REPLACE FUNCTION private.mail_address_or_null(p_text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN length(btrim(p_text)) <= 254
               AND btrim(p_text) ~ '^[^@[:space:][:cntrl:],;<>"()]+@[^@[:space:][:cntrl:],;<>"()]+\.[^@[:space:][:cntrl:],;<>"()]+$'
              THEN btrim(p_text) END
$$;

-- The parish as its mail names it: its configured name (else the name of its
-- record), and its own address for replies when it has a valid one.
CREATE OR REPLACE FUNCTION private.parish_mail_sender(p_parish_id text, OUT sender_name text, OUT reply_to text)
LANGUAGE sql STABLE AS $$
  SELECT coalesce(private.mail_display_name(c.name), private.mail_display_name(p.name), 'Parafia') || ' przez Sarvel',
         coalesce(private.mail_address_or_null(c.email), private.mail_address_or_null(p.email))
    FROM (SELECT 1) one
    LEFT JOIN public.parish_configurations c ON c.id = p_parish_id AND NOT c.is_deleted
    LEFT JOIN public.parishes p ON p.id = p_parish_id AND NOT p.is_deleted
   LIMIT 1
$$;

REVOKE ALL ON FUNCTION private.mail_display_name(text), private.mail_address_or_null(text),
  private.parish_mail_sender(text) FROM PUBLIC;

-- The former form took any address for any parish the caller writes.
DROP FUNCTION IF EXISTS public.send_intention_confirmation(text, text, text, text);

CREATE OR REPLACE FUNCTION public.send_intention_confirmation(p_parish_id text, p_intention_id text, p_to text,
                                                              p_subject text, p_body text)
RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  caller text := auth.uid()::text;
  address text := private.mail_address_or_null(p_to);
  bound text;
  made timestamptz;
  parish_cap integer;
  recent integer;
  sender record;
  queued uuid;
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  IF NOT public.has_parish_write_access(p_parish_id) THEN
    RAISE EXCEPTION 'no right to send for this parish' USING ERRCODE = '42501';
  END IF;
  IF address IS NULL THEN
    RAISE EXCEPTION 'invalid recipient address' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_subject, '') = '' OR length(p_subject) > 300 OR p_subject ~ '[[:cntrl:]]' THEN
    RAISE EXCEPTION 'invalid subject' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_body, '') = '' OR length(p_body) > 20000 THEN
    RAISE EXCEPTION 'invalid body' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_intention_id, '') = '' OR NOT EXISTS (
       SELECT 1 FROM public.intentions i
        WHERE i.id = p_intention_id AND i.parish_id = p_parish_id AND NOT i.is_deleted) THEN
    -- PTnnn: the REST API answers with that status, here 404.
    RAISE EXCEPTION 'the intention is not in this parish''s cloud data (synchronise and try again)' USING ERRCODE = 'PT404';
  END IF;
  -- One count at a time per user, parish and address (always taken in this
  -- order), so parallel calls cannot pass a limit together.
  PERFORM pg_advisory_xact_lock(hashtext('outgoing_emails:' || caller));
  PERFORM pg_advisory_xact_lock(hashtext('outgoing_emails:parish:' || p_parish_id));
  PERFORM pg_advisory_xact_lock(hashtext('outgoing_emails:to:' || lower(address)));

  SELECT r.recipient INTO bound FROM private.intention_mail_recipients r WHERE r.intention_id = p_intention_id;
  IF bound IS NULL THEN
    INSERT INTO private.intention_mail_recipients (intention_id, parish_id, recipient)
    VALUES (p_intention_id, p_parish_id, address);
  ELSIF lower(bound) <> lower(address) THEN
    -- Only an address that never received the confirmation may be replaced.
    IF EXISTS (SELECT 1 FROM private.outgoing_emails o
                WHERE o.intention_id = p_intention_id AND o.kind = 'intention_confirmation'
                  AND lower(o.recipient) = lower(bound) AND o.status <> 'failed') THEN
      RAISE EXCEPTION 'this intention''s confirmation goes only to %, the orderer''s address it was sent to', bound
        USING ERRCODE = '22023';
    END IF;
    UPDATE private.intention_mail_recipients SET recipient = address, stored_at = now()
     WHERE intention_id = p_intention_id;
  END IF;

  SELECT count(*) INTO recent FROM private.outgoing_emails
   WHERE user_id = caller AND created_at > now() - interval '1 hour';
  IF recent >= 20 THEN
    RAISE EXCEPTION 'too many messages, try again later' USING ERRCODE = '54000';
  END IF;
  -- A parish is as old as its owner's grant, which only the server writes.
  SELECT min(g.created_at) INTO made FROM public.user_parish_permissions g
   WHERE g.parish_id = p_parish_id AND g.permission_level = 'owner';
  parish_cap := CASE WHEN made IS NULL OR made > now() - interval '7 days' THEN 10 ELSE 100 END;
  SELECT count(*) INTO recent FROM private.outgoing_emails
   WHERE parish_id = p_parish_id AND kind = 'intention_confirmation' AND created_at > now() - interval '1 day';
  IF recent >= parish_cap THEN
    RAISE EXCEPTION 'this parish has sent its % confirmations for today, try again tomorrow', parish_cap
      USING ERRCODE = '54000';
  END IF;
  SELECT count(*) INTO recent FROM private.outgoing_emails
   WHERE kind = 'intention_confirmation' AND lower(recipient) = lower(address) AND created_at > now() - interval '1 day';
  IF recent >= 5 THEN
    RAISE EXCEPTION 'this address has received 5 confirmations today, try again tomorrow' USING ERRCODE = '54000';
  END IF;

  SELECT * INTO sender FROM private.parish_mail_sender(p_parish_id);
  INSERT INTO private.outgoing_emails (parish_id, user_id, kind, intention_id, recipient, subject, body,
                                       sender_name, reply_to)
  VALUES (p_parish_id, caller, 'intention_confirmation', p_intention_id, address, p_subject, p_body,
          sender.sender_name, sender.reply_to)
  RETURNING id INTO queued;
  RETURN jsonb_build_object('ok', true, 'id', queued);
END
$$;
REVOKE ALL ON FUNCTION public.send_intention_confirmation(text, text, text, text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.send_intention_confirmation(text, text, text, text, text) TO authenticated;

-- Support notices: to the support address, replies to their author.
CREATE OR REPLACE FUNCTION private.queue_support_notice() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = private, public AS $$
BEGIN
  INSERT INTO private.outgoing_emails (parish_id, user_id, kind, recipient, subject, body, reply_to)
  VALUES (NEW.parish_id, NEW.user_id, 'support',
          coalesce((SELECT value FROM private.mail_settings WHERE name = 'support_recipient'), ''),
          left('[Sarvel] ' || coalesce(NEW.category, '') || ': ' ||
               regexp_replace(coalesce(NEW.subject, ''), '[\r\n]+', ' ', 'g'), 300),
          'Od: ' || coalesce(NEW.user_email, '') || E'\nParafia: ' || coalesce(NEW.parish_id, '') ||
          E'\nZgłoszenie: ' || NEW.ticket_id || E'\n\n' || left(coalesce(NEW.message, ''), 15000),
          private.mail_address_or_null(NEW.user_email));
  RETURN NEW;
END
$$;

-- Where a mail may go, read when it is sent: a support notice to the support
-- address of now, a confirmation to the address stored with its intention.
-- Anything else has no recipient and fails.
CREATE OR REPLACE FUNCTION private.outgoing_recipient(p_kind text, p_recipient text, p_intention_id text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(CASE p_kind
    WHEN 'support' THEN (SELECT private.mail_address_or_null(value) FROM private.mail_settings
                          WHERE name = 'support_recipient')
    WHEN 'intention_confirmation' THEN (SELECT r.recipient FROM private.intention_mail_recipients r
                                         WHERE r.intention_id = p_intention_id
                                           AND lower(r.recipient) = lower(p_recipient))
  END, '')
$$;
REVOKE ALL ON FUNCTION private.outgoing_recipient(text, text, text) FROM PUBLIC;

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
    RETURNING o.id, o.kind, o.recipient, o.intention_id, o.subject, o.body, o.attempts, o.sender_name, o.reply_to)
  SELECT coalesce(jsonb_agg(jsonb_build_object(
           'id', id, 'to', private.outgoing_recipient(kind, recipient, intention_id), 'subject', subject, 'body', body,
           'attempts', attempts, 'from_name', sender_name, 'reply_to', reply_to)), '[]'::jsonb)
    FROM claimed
$$;
REVOKE ALL ON FUNCTION private.claim_outgoing_emails(integer) FROM PUBLIC;

-- What became of one of the caller's own mails. Why the mail API refused it
-- stays with the operators (last_error); the caller reads a fixed text.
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
  SELECT status, attempts, next_attempt_at INTO m FROM private.outgoing_emails
   WHERE id = p_id::uuid AND user_id = auth.uid()::text;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'no such mail of the caller' USING ERRCODE = '42501';
  END IF;
  RETURN jsonb_build_object('id', p_id,
    'status', CASE WHEN m.status = 'sending' THEN 'queued' ELSE m.status END,
    'attempts', m.attempts,
    'retry_at', CASE WHEN m.status = 'queued' AND m.attempts > 0 THEN m.next_attempt_at END,
    'error', CASE WHEN m.status = 'failed' THEN 'the mail service did not deliver this message' END);
END
$$;
REVOKE ALL ON FUNCTION public.outgoing_email_status(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.outgoing_email_status(text) TO authenticated;
