-- Tables that live on the back end only.

CREATE TABLE IF NOT EXISTS public.user_parish_permissions (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "user_id" text NOT NULL,
  "parish_id" text NOT NULL,
  "permission_level" text NOT NULL DEFAULT 'viewer',
  "granted_by" text,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  UNIQUE ("user_id", "parish_id")
);
CREATE INDEX IF NOT EXISTS "user_parish_permissions_parish_idx" ON public.user_parish_permissions ("parish_id");

-- Operators of the service (support staff); written by the service role only.
CREATE TABLE IF NOT EXISTS public.operators (
  "user_id" text NOT NULL PRIMARY KEY,
  "created_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.support_tickets (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "user_id" text,
  "user_email" text,
  "user_name" text,
  "parish_id" text,
  "category" text,
  "subject" text,
  "message" text,
  "status" text NOT NULL DEFAULT 'nowy',
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.user_device_tokens (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "user_id" text NOT NULL,
  "parish_id" text,
  "device_token" text NOT NULL,
  "device_type" text,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "last_seen_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  UNIQUE ("user_id", "device_token")
);

CREATE TABLE IF NOT EXISTS public.campaign_milestones (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "campaign_id" text NOT NULL REFERENCES public.fundraising_campaigns ("id") ON DELETE CASCADE,
  "parish_id" text,
  "title" text NOT NULL DEFAULT '',
  "description" text,
  "target_amount" double precision NOT NULL DEFAULT 0,
  "reward_challenge" text,
  "is_unlocked" boolean NOT NULL DEFAULT false,
  "unlocked_at" timestamptz,
  "sort_order" bigint NOT NULL DEFAULT 0,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.donor_wall_entries (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "campaign_id" text NOT NULL REFERENCES public.fundraising_campaigns ("id") ON DELETE CASCADE,
  "parish_id" text,
  "display_name" text,
  "message_or_intention" text,
  "amount" double precision NOT NULL DEFAULT 0,
  "is_anonymous" boolean NOT NULL DEFAULT false,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.donations (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text,
  "campaign_id" text REFERENCES public.fundraising_campaigns ("id") ON DELETE SET NULL,
  "amount" double precision,
  "currency" text,
  "donor_name" text,
  "status" text,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.parish_daily_backups (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text NOT NULL,
  "backup_date" timestamptz NOT NULL DEFAULT now(),
  "status" text NOT NULL DEFAULT 'completed',
  "storage_path" text,
  "size_bytes" bigint,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE IF NOT EXISTS public.system_incidents (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text,
  "severity" text,
  "title" text,
  "description" text,
  "resolved" boolean NOT NULL DEFAULT false,
  "resolved_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now()
);

-- Advisory locks of records being edited (server functions acquireLock,
-- refreshLock, releaseLock).
CREATE TABLE IF NOT EXISTS public.record_locks (
  "table_name" text NOT NULL,
  "record_id" text NOT NULL,
  "user_id" text NOT NULL,
  "expires_at" timestamptz NOT NULL,
  PRIMARY KEY ("table_name", "record_id")
);
