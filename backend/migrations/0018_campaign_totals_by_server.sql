-- What a campaign has collected is the server's to write: its amount and
-- number of donors follow the campaign's donations, the donor wall is written
-- by the payment side alone, and a milestone is unlocked when the amount
-- reaches it. A signed-in client (or the anonymous key) cannot raise a
-- campaign: its values of these columns are kept as the server has them.
-- Written to run again without harm.

-- True while a client role (not the server, not a function running as its
-- owner) is writing.
CREATE OR REPLACE FUNCTION public.client_is_writing() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT current_user IN ('authenticated', 'anon')
$$;

-- The amount and donors of a campaign from its completed donations, and its
-- milestones unlocked up to that amount.
CREATE OR REPLACE FUNCTION public.recompute_campaign_totals(p_campaign_id text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
DECLARE
  v_amount double precision;
  v_donors bigint;
BEGIN
  IF p_campaign_id IS NULL THEN
    RETURN;
  END IF;
  SELECT coalesce(sum(d.amount), 0), count(*)
    INTO v_amount, v_donors
    FROM public.donations d
   WHERE d.campaign_id = p_campaign_id
     AND coalesce(d.status, 'completed') IN ('completed', 'succeeded', 'paid');
  UPDATE public.fundraising_campaigns
     SET current_amount = v_amount, donors_count = v_donors, updated_at = now()
   WHERE id = p_campaign_id
     AND (current_amount IS DISTINCT FROM v_amount OR donors_count IS DISTINCT FROM v_donors);
  UPDATE public.campaign_milestones m
     SET is_unlocked = (m.target_amount <= v_amount),
         unlocked_at = CASE WHEN m.target_amount <= v_amount THEN coalesce(m.unlocked_at, now()) ELSE NULL END,
         updated_at = now()
   WHERE m.campaign_id = p_campaign_id
     AND m.is_unlocked IS DISTINCT FROM (m.target_amount <= v_amount);
END
$$;
REVOKE ALL ON FUNCTION public.recompute_campaign_totals(text) FROM PUBLIC, anon, authenticated;

-- A client's campaign starts at nothing collected and keeps the server's
-- amount, donors and donor list on every later write.
CREATE OR REPLACE FUNCTION public.guard_campaign_totals() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT public.client_is_writing() THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    NEW.current_amount := 0;
    NEW.donors_count := 0;
    NEW.donor_entries_json := NULL;
  ELSE
    NEW.current_amount := OLD.current_amount;
    NEW.donors_count := OLD.donors_count;
    NEW.donor_entries_json := OLD.donor_entries_json;
  END IF;
  RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS guard_campaign_totals ON public.fundraising_campaigns;
CREATE TRIGGER guard_campaign_totals BEFORE INSERT OR UPDATE ON public.fundraising_campaigns
  FOR EACH ROW EXECUTE FUNCTION public.guard_campaign_totals();

-- A client's milestone is never unlocked by its own word.
CREATE OR REPLACE FUNCTION public.guard_milestone_unlock() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT public.client_is_writing() THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    NEW.is_unlocked := false;
    NEW.unlocked_at := NULL;
  ELSE
    NEW.is_unlocked := OLD.is_unlocked;
    NEW.unlocked_at := OLD.unlocked_at;
  END IF;
  RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS guard_milestone_unlock ON public.campaign_milestones;
CREATE TRIGGER guard_milestone_unlock BEFORE INSERT OR UPDATE ON public.campaign_milestones
  FOR EACH ROW EXECUTE FUNCTION public.guard_milestone_unlock();

-- A milestone added or moved is unlocked as far as the campaign has come.
CREATE OR REPLACE FUNCTION public.milestone_follows_campaign() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  PERFORM public.recompute_campaign_totals(NEW.campaign_id);
  RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS milestone_follows_campaign ON public.campaign_milestones;
CREATE TRIGGER milestone_follows_campaign AFTER INSERT OR UPDATE OF target_amount, campaign_id ON public.campaign_milestones
  FOR EACH ROW EXECUTE FUNCTION public.milestone_follows_campaign();

-- Donations and the donor wall come from the payment side (the service key);
-- a client neither writes nor removes them.
CREATE OR REPLACE FUNCTION public.refuse_client_write() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF public.client_is_writing() THEN
    RAISE EXCEPTION 'rows of % are written by the server', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
DROP TRIGGER IF EXISTS refuse_client_write ON public.donations;
CREATE TRIGGER refuse_client_write BEFORE INSERT OR UPDATE OR DELETE ON public.donations
  FOR EACH ROW EXECUTE FUNCTION public.refuse_client_write();
DROP TRIGGER IF EXISTS refuse_client_write ON public.donor_wall_entries;
CREATE TRIGGER refuse_client_write BEFORE INSERT OR UPDATE OR DELETE ON public.donor_wall_entries
  FOR EACH ROW EXECUTE FUNCTION public.refuse_client_write();

-- Every change of a donation moves its campaign (and the one it left).
CREATE OR REPLACE FUNCTION public.donation_moves_campaign() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM public.recompute_campaign_totals(OLD.campaign_id);
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') AND (TG_OP = 'INSERT' OR NEW.campaign_id IS DISTINCT FROM OLD.campaign_id
                                        OR NEW.amount IS DISTINCT FROM OLD.amount OR NEW.status IS DISTINCT FROM OLD.status) THEN
    PERFORM public.recompute_campaign_totals(NEW.campaign_id);
  END IF;
  RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS donation_moves_campaign ON public.donations;
CREATE TRIGGER donation_moves_campaign AFTER INSERT OR UPDATE OR DELETE ON public.donations
  FOR EACH ROW EXECUTE FUNCTION public.donation_moves_campaign();
