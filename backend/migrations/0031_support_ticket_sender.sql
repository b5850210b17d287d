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
