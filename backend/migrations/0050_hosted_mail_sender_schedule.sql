-- The hosted back end sends queued mail with its sendOutgoingEmails function,
-- which the database's job scheduler calls every minute over HTTP. The
-- function's address and the service-role key it demands are read from the
-- project's Vault at each call, never written here. The local back end has no
-- scheduler or HTTP extension (its own mail worker sends the mail), and skips
-- this.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_cron')
     AND EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_net')
     AND EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'vault') THEN
    EXECUTE $cron$SELECT cron.schedule('sarvel-send-outgoing-emails', '* * * * *', $job$
      SELECT net.http_post(
        url := (SELECT decrypted_secret FROM vault.decrypted_secrets WHERE name = 'sarvel_project_url')
               || '/functions/v1/sendOutgoingEmails',
        headers := jsonb_build_object(
          'Content-Type', 'application/json',
          'Authorization', 'Bearer ' || (SELECT decrypted_secret FROM vault.decrypted_secrets
                                          WHERE name = 'sarvel_service_role_key')),
        body := '{}'::jsonb,
        timeout_milliseconds := 120000)
      WHERE EXISTS (SELECT 1 FROM private.outgoing_emails
                     WHERE (status = 'queued' AND next_attempt_at <= now())
                        OR (status = 'sending' AND claimed_at < now() - interval '10 minutes'))
    $job$)$cron$;
  END IF;
END
$$;
