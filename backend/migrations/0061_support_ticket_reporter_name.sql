-- The name the author typed in the form travels with the ticket in a column
-- of its own and reaches the notice; the account's e-mail stays the session's.
-- The announcement answers the queued mail's id, so that its author can ask
-- what became of it.
ALTER TABLE public.support_tickets ADD COLUMN IF NOT EXISTS reporter_name text;
ALTER TABLE private.support_notices ADD COLUMN IF NOT EXISTS reporter_name text;
ALTER TABLE private.outgoing_emails ADD COLUMN IF NOT EXISTS support_notice_id uuid;

CREATE OR REPLACE FUNCTION public.support_ticket_sender_from_session() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF current_user NOT IN ('authenticated', 'anon') THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    NEW.user_email := nullif(auth.email(), '');
    NEW.user_name := nullif(auth.email(), '');
    -- One line of words: it cannot pose as an address or add a line to the notice.
    NEW.reporter_name := nullif(left(btrim(regexp_replace(regexp_replace(coalesce(NEW.reporter_name, ''),
                                                                         '[[:cntrl:]<>@]', ' ', 'g'), '\s+', ' ', 'g')),
                                     120), '');
  ELSE
    NEW.user_id := OLD.user_id;
    NEW.user_email := OLD.user_email;
    NEW.user_name := OLD.user_name;
    NEW.reporter_name := OLD.reporter_name;
  END IF;
  RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION private.queue_support_notice() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = private, public AS $$
BEGIN
  INSERT INTO private.outgoing_emails (parish_id, user_id, kind, recipient, subject, body, reply_to, support_notice_id)
  VALUES (NEW.parish_id, NEW.user_id, 'support',
          coalesce((SELECT value FROM private.mail_settings WHERE name = 'support_recipient'), ''),
          left('[Sarvel] ' || coalesce(NEW.category, '') || ': ' ||
               regexp_replace(coalesce(NEW.subject, ''), '[\r\n]+', ' ', 'g'), 300),
          'Od: ' || coalesce(NEW.reporter_name || ' ', '') ||
          '<' || coalesce(NEW.user_email, '') || '>' || E'\nParafia: ' || coalesce(NEW.parish_id, '') ||
          E'\nZgłoszenie: ' || NEW.ticket_id || E'\n\n' || left(coalesce(NEW.message, ''), 15000),
          private.mail_address_or_null(NEW.user_email), NEW.id);
  RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION public.send_support_email(p_subject text, p_created_at text)
RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  caller text := auth.uid()::text;
  ticket public.support_tickets%ROWTYPE;
  recent integer;
  notice uuid;
  mail uuid;
BEGIN
  IF caller IS NULL THEN
    RAISE EXCEPTION 'not signed in' USING ERRCODE = '42501';
  END IF;
  -- The caller's newest ticket with this subject (and creation time when given).
  SELECT * INTO ticket FROM public.support_tickets t
  WHERE t.user_id = caller AND t.subject IS NOT DISTINCT FROM p_subject
    AND (p_created_at IS NULL OR p_created_at = '' OR t.created_at = p_created_at::timestamptz)
  ORDER BY t.created_at DESC LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'no such ticket of the caller' USING ERRCODE = '42501';
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('support_notices:' || caller));
  SELECT count(*) INTO recent FROM private.support_notices
  WHERE user_id = caller AND created_at > now() - interval '1 hour';
  IF recent >= 10 THEN
    RAISE EXCEPTION 'too many messages, try again later' USING ERRCODE = '54000';
  END IF;
  SELECT n.id INTO notice FROM private.support_notices n WHERE n.ticket_id = ticket.id LIMIT 1;
  IF FOUND THEN
    SELECT o.id INTO mail FROM private.outgoing_emails o WHERE o.support_notice_id = notice LIMIT 1;
    RETURN jsonb_build_object('ok', true, 'ticket', ticket.id, 'queued', false, 'id', mail);
  END IF;
  INSERT INTO private.support_notices (ticket_id, user_id, user_email, parish_id, category, subject, message,
                                       reporter_name)
  VALUES (ticket.id, caller, auth.email(), ticket.parish_id, ticket.category, ticket.subject, ticket.message,
          ticket.reporter_name)
  RETURNING id INTO notice;
  -- The mail that the notice's trigger queued.
  SELECT o.id INTO mail FROM private.outgoing_emails o WHERE o.support_notice_id = notice LIMIT 1;
  RETURN jsonb_build_object('ok', true, 'ticket', ticket.id, 'queued', true, 'id', mail);
END
$$;
REVOKE ALL ON FUNCTION public.send_support_email(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.send_support_email(text, text) TO authenticated;
