-- A parishioner's request (the intention's text names the deceased, a
-- certificate request names its candidate) is kept while the office needs
-- it: once done or rejected, for 90 days; an accepted or pending one that
-- nobody touched for a year goes too. The periods are settings, and the
-- back end's retention job runs this with the assistant's purge.

INSERT INTO private.retention_settings (name, keep_days) VALUES
  ('parishioner_requests_closed', 90), ('parishioner_requests_open', 365)
ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION private.purge_parishioner_requests() RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  closed_days integer := coalesce((SELECT keep_days FROM private.retention_settings
                                    WHERE name = 'parishioner_requests_closed'), 90);
  open_days integer := coalesce((SELECT keep_days FROM private.retention_settings
                                  WHERE name = 'parishioner_requests_open'), 365);
  gone integer;
BEGIN
  DELETE FROM public.parishioner_requests
   WHERE (status IN ('done', 'rejected') AND updated_at < now() - make_interval(days => closed_days))
      OR updated_at < now() - make_interval(days => open_days);
  GET DIAGNOSTICS gone = ROW_COUNT;
  RETURN gone;
END
$$;
REVOKE ALL ON FUNCTION private.purge_parishioner_requests() FROM PUBLIC;

CREATE OR REPLACE FUNCTION private.run_retention() RETURNS integer
LANGUAGE sql VOLATILE AS $$
  SELECT private.purge_old_conversations() + private.purge_parishioner_requests()
$$;
REVOKE ALL ON FUNCTION private.run_retention() FROM PUBLIC;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_cron') THEN
    EXECUTE $cron$SELECT cron.schedule('sarvel-purge-conversations', '17 3 * * *',
                                       'SELECT private.run_retention()')$cron$;
  END IF;
END
$$;
