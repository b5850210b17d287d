-- Shared helpers of the back-end schema. Expects the platform's API roles
-- (anon, authenticated, service_role) and auth.uid() / auth.jwt().

CREATE EXTENSION IF NOT EXISTS pgcrypto;

-- The server's own clock on every write, so that a pull by updated_at never
-- misses a change pushed late by a device that was offline.
CREATE OR REPLACE FUNCTION public.set_server_updated_at() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.updated_at := clock_timestamp();
  RETURN NEW;
END
$$;
