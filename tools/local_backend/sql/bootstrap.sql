-- What the hosted platform provides before a project's migrations run: the API
-- roles, the auth schema with its users and sessions, and the claim readers
-- used by row-level security. Applied by the local back end only.

CREATE EXTENSION IF NOT EXISTS pgcrypto;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'anon') THEN
    CREATE ROLE anon NOLOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'authenticated') THEN
    CREATE ROLE authenticated NOLOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'service_role') THEN
    CREATE ROLE service_role NOLOGIN NOINHERIT BYPASSRLS;
  END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS auth;
GRANT USAGE ON SCHEMA auth TO anon, authenticated, service_role;
GRANT USAGE ON SCHEMA public TO anon, authenticated, service_role;

CREATE TABLE IF NOT EXISTS auth.users (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  email text UNIQUE,
  phone text UNIQUE,
  encrypted_password text NOT NULL,
  raw_user_meta_data jsonb NOT NULL DEFAULT '{}'::jsonb,
  raw_app_meta_data jsonb NOT NULL DEFAULT '{"provider":"email","providers":["email"]}'::jsonb,
  email_confirmed_at timestamptz,
  phone_confirmed_at timestamptz,
  last_sign_in_at timestamptz,
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS auth.sessions (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_id uuid NOT NULL REFERENCES auth.users (id) ON DELETE CASCADE,
  created_at timestamptz NOT NULL DEFAULT now()
);

-- Refresh tokens are kept as SHA-256 digests only.
CREATE TABLE IF NOT EXISTS auth.refresh_tokens (
  token_hash text PRIMARY KEY,
  session_id uuid NOT NULL REFERENCES auth.sessions (id) ON DELETE CASCADE,
  revoked boolean NOT NULL DEFAULT false,
  created_at timestamptz NOT NULL DEFAULT now()
);

-- Recovery requests are recorded, not mailed.
CREATE TABLE IF NOT EXISTS auth.recovery_requests (
  id bigserial PRIMARY KEY,
  email text NOT NULL,
  user_id uuid,
  requested_at timestamptz NOT NULL DEFAULT now()
);

CREATE OR REPLACE FUNCTION auth.jwt() RETURNS jsonb
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('request.jwt.claims', true), ''), '{}')::jsonb
$$;

CREATE OR REPLACE FUNCTION auth.uid() RETURNS uuid
LANGUAGE sql STABLE AS $$
  SELECT nullif(auth.jwt() ->> 'sub', '')::uuid
$$;

CREATE OR REPLACE FUNCTION auth.role() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT auth.jwt() ->> 'role'
$$;

CREATE OR REPLACE FUNCTION auth.email() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT auth.jwt() ->> 'email'
$$;

GRANT EXECUTE ON FUNCTION auth.jwt(), auth.uid(), auth.role(), auth.email()
  TO anon, authenticated, service_role;

-- Realtime: row changes of a transaction are gathered here and handed to the
-- subscribers after the commit. The server empties it in the same transaction.
CREATE SCHEMA IF NOT EXISTS _realtime;
REVOKE ALL ON SCHEMA _realtime FROM PUBLIC;
CREATE UNLOGGED TABLE IF NOT EXISTS _realtime.changes (
  seq bigserial PRIMARY KEY,
  txid bigint NOT NULL,
  table_name text NOT NULL,
  op text NOT NULL,
  new_row jsonb,
  old_row jsonb
);

CREATE OR REPLACE FUNCTION _realtime.capture() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = _realtime, pg_catalog AS $$
BEGIN
  IF coalesce(current_setting('realtime.capture', true), '') = 'on' THEN
    INSERT INTO _realtime.changes (txid, table_name, op, new_row, old_row)
    VALUES (txid_current(), TG_TABLE_NAME, TG_OP,
            CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END,
            CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END);
  END IF;
  RETURN NULL;
END
$$;

CREATE SCHEMA IF NOT EXISTS _local_backend;
REVOKE ALL ON SCHEMA _local_backend FROM PUBLIC;
CREATE TABLE IF NOT EXISTS _local_backend.migrations (
  name text PRIMARY KEY,
  applied_at timestamptz NOT NULL DEFAULT now()
);
