-- A parish office sets only the status of a parishioner's request: who sent
-- it, to which parish, and what it asks stay as the parishioner wrote them
-- (a request moved to another account would appear in that account's list).
CREATE OR REPLACE FUNCTION public.parishioner_request_keep_sender() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF current_user IN ('authenticated', 'anon') AND (
       NEW.user_id IS DISTINCT FROM OLD.user_id OR NEW.parish_id IS DISTINCT FROM OLD.parish_id
       OR NEW.kind IS DISTINCT FROM OLD.kind OR NEW.request_type IS DISTINCT FROM OLD.request_type
       OR NEW.candidate_name IS DISTINCT FROM OLD.candidate_name OR NEW.intention_text IS DISTINCT FROM OLD.intention_text
       OR NEW.requested_date IS DISTINCT FROM OLD.requested_date OR NEW.requested_time IS DISTINCT FROM OLD.requested_time
       OR NEW.created_at IS DISTINCT FROM OLD.created_at OR NEW.id IS DISTINCT FROM OLD.id) THEN
    RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS keep_sender ON public.parishioner_requests;
CREATE TRIGGER keep_sender BEFORE UPDATE ON public.parishioner_requests
  FOR EACH ROW EXECUTE FUNCTION public.parishioner_request_keep_sender();

-- A support ticket names its author as the session does: the account's
-- e-mail, whatever the request body says, and the support staff's status
-- changes keep the author's name as stored.
CREATE OR REPLACE FUNCTION public.support_ticket_sender_from_session() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF current_user NOT IN ('authenticated', 'anon') THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    NEW.user_email := nullif(auth.email(), '');
    NEW.user_name := nullif(auth.email(), '');
  ELSE
    NEW.user_id := OLD.user_id;
    NEW.user_email := OLD.user_email;
    NEW.user_name := OLD.user_name;
  END IF;
  RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS sender_from_session ON public.support_tickets;
CREATE TRIGGER sender_from_session BEFORE INSERT OR UPDATE ON public.support_tickets
  FOR EACH ROW EXECUTE FUNCTION public.support_ticket_sender_from_session();
