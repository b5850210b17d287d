-- Support tickets are private to their author: a colleague of the same
-- parish no longer reads them (only the author and the service's support
-- staff, the operators, who set their status). A new ticket names its
-- author, starts as "nowy" and names only a parish of the author.
DROP POLICY IF EXISTS parish_read ON public.support_tickets;
DROP POLICY IF EXISTS parish_insert ON public.support_tickets;
CREATE POLICY parish_read ON public.support_tickets FOR SELECT TO authenticated
  USING (user_id = auth.uid()::text OR public.is_operator());
CREATE POLICY parish_insert ON public.support_tickets FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text AND status = 'nowy'
              AND (parish_id IS NULL OR public.has_parish_access(parish_id)));

-- The notice of a new ticket to the support staff. The sender is the
-- caller's token (account and e-mail), never the request body, and only a
-- ticket the caller stored can be announced; the project's mail worker sends
-- what is queued here. At most 10 notices an hour per account.
CREATE SCHEMA IF NOT EXISTS private;
CREATE TABLE IF NOT EXISTS private.support_notices (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  ticket_id text NOT NULL,
  user_id text NOT NULL,
  user_email text,
  parish_id text,
  category text,
  subject text,
  message text,
  status text NOT NULL DEFAULT 'queued',
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS support_notices_user_time ON private.support_notices (user_id, created_at);
REVOKE ALL ON private.support_notices FROM PUBLIC;

CREATE OR REPLACE FUNCTION public.send_support_email(p_subject text, p_created_at text)
RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  caller text := auth.uid()::text;
  ticket public.support_tickets%ROWTYPE;
  recent integer;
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
  IF EXISTS (SELECT 1 FROM private.support_notices WHERE ticket_id = ticket.id) THEN
    RETURN jsonb_build_object('ok', true, 'ticket', ticket.id, 'queued', false);
  END IF;
  INSERT INTO private.support_notices (ticket_id, user_id, user_email, parish_id, category, subject, message)
  VALUES (ticket.id, caller, auth.email(), ticket.parish_id, ticket.category, ticket.subject, ticket.message);
  RETURN jsonb_build_object('ok', true, 'ticket', ticket.id, 'queued', true);
END
$$;
REVOKE ALL ON FUNCTION public.send_support_email(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.send_support_email(text, text) TO authenticated;

-- The regular Mass times of a parish, for its parishioners (who read no
-- office table) as well as its office: the time, the weekdays and the dates
-- of each enabled schedule, nothing else.
CREATE OR REPLACE FUNCTION public.parish_mass_schedule(p_parish_id text) RETURNS jsonb
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT coalesce(jsonb_agg(jsonb_build_object('time', s."time", 'days_of_week', s.days_of_week,
                                               'valid_from', s.valid_from, 'valid_to', s.valid_to)
                            ORDER BY s."time"), '[]'::jsonb)
  FROM public.mass_schedules s
  WHERE s.parish_id = p_parish_id AND s.is_enabled AND NOT s.is_deleted
    AND (public.is_parishioner_of(p_parish_id) OR p_parish_id IN (SELECT public.my_parish_ids())
         OR public.is_operator())
$$;
REVOKE ALL ON FUNCTION public.parish_mass_schedule(text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.parish_mass_schedule(text) TO authenticated;
