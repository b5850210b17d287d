-- Tables of the back end: every synchronised local table under its local name
-- (same columns, Postgres types) plus the columns of the remote row shape.
-- Columns are nullable on the back end: rows arrive in the remote shape, which
-- renames or leaves out some local columns.

CREATE TABLE IF NOT EXISTS public."parishes" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "name" text,
  "city" text,
  "postal_code" text,
  "phone_number" text,
  "email" text,
  "website" text,
  "office_hours" text,
  "user_id" text,
  "pastor_id" text
);
CREATE INDEX IF NOT EXISTS "parishes_updated_idx" ON public."parishes" ("updated_at", "id");

CREATE TABLE IF NOT EXISTS public."parish_configurations" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "user_id" text,
  "name" text,
  "short_name" text,
  "parish_code" text,
  "diocese" text,
  "deanery" text,
  "address_street" text,
  "address_city" text,
  "address_postal_code" text,
  "address_country" text,
  "phone_number" text,
  "email" text,
  "website" text,
  "account_number" text,
  "pdf_style_preference" text,
  "modules_enabled_json" text,
  "logo_path" text,
  "logo_mime" text,
  "signature_path" text,
  "signature_mime" text,
  "stripe_publishable_key" text,
  -- Payment secrets never reach the back end; the columns exist, always empty.
  "stripe_secret_key" text CHECK ("stripe_secret_key" IS NULL),
  "stripe_webhook_secret" text CHECK ("stripe_webhook_secret" IS NULL),
  "finance_access_level" text,
  "logo_data" text,
  "signature_data" text,
  "last_sync_test" timestamptz,
  "test_device" text
);
CREATE INDEX IF NOT EXISTS "parish_configurations_updated_idx" ON public."parish_configurations" ("updated_at", "id");

CREATE TABLE IF NOT EXISTS public."priests" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "first_name" text,
  "last_name" text,
  "title" text,
  "is_main" boolean,
  "auth_user_id" text
);
CREATE INDEX IF NOT EXISTS "priests_parish_updated_idx" ON public."priests" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."masses" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "priest_id" text,
  "mass_date" timestamptz,
  "mass_time" text,
  "mass_type" text,
  "notes" text
);
CREATE INDEX IF NOT EXISTS "masses_parish_updated_idx" ON public."masses" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."intention_types" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "name" text,
  "description" text,
  "default_amount" double precision
);
CREATE INDEX IF NOT EXISTS "intention_types_parish_updated_idx" ON public."intention_types" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."intentions" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "intention_type_id" text,
  "priest_id" text,
  "intention_date" timestamptz,
  "time" text,
  "description" text,
  "ordered_by" text,
  "amount" double precision,
  "is_paid" boolean,
  "is_recorded" boolean,
  "notes" text,
  "mass_id" text,
  "content" text,
  "intention_date_time" timestamptz,
  "intention_time" text
);
CREATE INDEX IF NOT EXISTS "intentions_parish_updated_idx" ON public."intentions" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."mass_schedules" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "time" text,
  "name" text,
  "days_of_week" text,
  "valid_from" timestamptz,
  "valid_to" timestamptz,
  "is_enabled" boolean NOT NULL DEFAULT false
);
CREATE INDEX IF NOT EXISTS "mass_schedules_parish_updated_idx" ON public."mass_schedules" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."families" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "address_street" text,
  "address_house_number" text,
  "address_apartment_number" text,
  "address_postal_code" text,
  "address_city" text,
  "attention_required" boolean,
  "attention_notes" text,
  "financial_notes" text,
  "notes" text,
  "family_name" text,
  "priest_id" text
);
CREATE INDEX IF NOT EXISTS "families_parish_updated_idx" ON public."families" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_members" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "family_id" text,
  "first_name" text,
  "last_name" text,
  "confirmation_name" text,
  "function" text,
  "marriage_type" text,
  "father_member_id" text,
  "mother_member_id" text,
  "spouse_member_id" text,
  "date_of_birth" timestamptz,
  "contact_info" text,
  "place_of_birth" text,
  "is_deceased" boolean,
  "date_of_death" timestamptz,
  "wedding_date" timestamptz,
  "member_role" text
);
CREATE INDEX IF NOT EXISTS "family_members_parish_updated_idx" ON public."family_members" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_card_versions" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "family_id" text,
  "year" bigint,
  "visit_date" timestamptz,
  "notes" text
);
CREATE INDEX IF NOT EXISTS "family_card_versions_parish_updated_idx" ON public."family_card_versions" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_card_people" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "version_id" text,
  "first_name" text,
  "last_name" text,
  "date_of_birth" timestamptz,
  "contact_info" text,
  "notes" text
);
CREATE INDEX IF NOT EXISTS "family_card_people_parish_updated_idx" ON public."family_card_people" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_card_couples" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "version_id" text,
  "husband_person_id" text,
  "wife_person_id" text,
  "wedding_date" timestamptz
);
CREATE INDEX IF NOT EXISTS "family_card_couples_parish_updated_idx" ON public."family_card_couples" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_card_children" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "couple_id" text,
  "person_id" text,
  "role" text
);
CREATE INDEX IF NOT EXISTS "family_card_children_parish_updated_idx" ON public."family_card_children" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_card_other_residents" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "version_id" text,
  "person_id" text,
  "role" text
);
CREATE INDEX IF NOT EXISTS "family_card_other_residents_parish_updated_idx" ON public."family_card_other_residents" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_roles" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "person_id" text,
  "role_type" text,
  "effective_from" timestamptz,
  "effective_to" timestamptz,
  "notes" text
);
CREATE INDEX IF NOT EXISTS "family_roles_parish_updated_idx" ON public."family_roles" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."family_audit_logs" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "entity_type" text,
  "entity_id" text,
  "action" text,
  "user_id" text,
  "user_name" text,
  "previous_data" text,
  "new_data" text,
  "description" text,
  "timestamp" timestamptz,
  "version_id" text,
  "family_id" text
);
CREATE INDEX IF NOT EXISTS "family_audit_logs_parish_updated_idx" ON public."family_audit_logs" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."baptisms" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "baptism_number" text,
  "baptized_first_name" text,
  "baptized_last_name" text,
  "baptism_date" timestamptz,
  "birth_date" timestamptz,
  "birth_certificate_number" text,
  "birth_place" text,
  "priest_title" text,
  "priest_first_name" text,
  "priest_last_name" text,
  "father_first_name" text,
  "father_last_name" text,
  "father_age" bigint,
  "father_religion" text,
  "father_address" text,
  "father_occupation" text,
  "mother_first_name" text,
  "mother_last_name" text,
  "mother_maiden_name" text,
  "mother_age" bigint,
  "mother_religion" text,
  "mother_address" text,
  "mother_occupation" text,
  "parents_connection_type" text,
  "godfather_first_name" text,
  "godfather_last_name" text,
  "godfather_age" bigint,
  "godfather_religion" text,
  "godfather_address" text,
  "godfather_occupation" text,
  "godmother_first_name" text,
  "godmother_last_name" text,
  "godmother_age" bigint,
  "godmother_religion" text,
  "godmother_address" text,
  "godmother_occupation" text,
  "priest_entries" text,
  "notes" text,
  "minister_title" text,
  "minister_entries" text,
  "minister_first_name" text,
  "minister_last_name" text,
  "place_of_baptism" text,
  "minister" text,
  "document_number" text
);
CREATE INDEX IF NOT EXISTS "baptisms_parish_updated_idx" ON public."baptisms" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."confirmations" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "first_name" text,
  "last_name" text,
  "confirmation_name" text,
  "date_of_confirmation" timestamptz,
  "birth_date" timestamptz,
  "birth_place" text,
  "place_of_confirmation" text,
  "certificate_number" text,
  "book_number" text,
  "page_number" text,
  "entry_number_in_book" text,
  "bishop_performing" text,
  "witness_name" text,
  "witness_origin_parish" text,
  "notes" text,
  "minister" text,
  "confirmation_date" timestamptz,
  "series_number" text,
  "document_number" text,
  "witness1" text,
  "witness2" text
);
CREATE INDEX IF NOT EXISTS "confirmations_parish_updated_idx" ON public."confirmations" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."marriages" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "date_of_marriage" timestamptz,
  "place_of_marriage" text,
  "given_by" text,
  "husband_witness_name" text,
  "wife_witness_name" text,
  "notes" text,
  "husband_first_name" text,
  "husband_last_name" text,
  "husband_religion" text,
  "husband_birth_date" timestamptz,
  "husband_birth_place" text,
  "wife_first_name" text,
  "wife_last_name" text,
  "wife_religion" text,
  "wife_birth_date" timestamptz,
  "wife_birth_place" text,
  "certificate_number" text,
  "marriage_date" timestamptz,
  "minister" text,
  "series_number" text,
  "document_number" text,
  "groom_witness" text,
  "bride_witness" text
);
CREATE INDEX IF NOT EXISTS "marriages_parish_updated_idx" ON public."marriages" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."funerals" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "funeral_act_number" text,
  "deceased_first_name" text,
  "deceased_last_name" text,
  "birth_date" timestamptz,
  "birth_place" text,
  "death_place" text,
  "cause_of_death" text,
  "priest_title" text,
  "diocese" text,
  "death_date" timestamptz,
  "funeral_date" timestamptz,
  "burial_place" text,
  "priest_performing" text,
  "notes" text,
  "rosary_date_time" timestamptz,
  "church_ceremony_date_time" timestamptz,
  "cemetery_name" text,
  "cemetery_plot" text,
  "allow_online_intentions" boolean,
  "is_published_on_web" boolean,
  "place_of_burial" text,
  "place_of_funeral" text,
  "minister" text,
  "document_number" text,
  "deceased_name" text
);
CREATE INDEX IF NOT EXISTS "funerals_parish_updated_idx" ON public."funerals" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."first_communions" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "first_name" text,
  "last_name" text,
  "birth_date" timestamptz,
  "birth_place" text,
  "communion_date" timestamptz,
  "place_of_communion" text,
  "celebrant_name" text,
  "certificate_number" text,
  "book_number" text,
  "page_number" text,
  "entry_number_in_book" text,
  "father_name" text,
  "mother_name" text,
  "mother_maiden_name" text,
  "baptism_date" timestamptz,
  "baptism_parish" text,
  "baptism_act_number" text,
  "school_name" text,
  "class_name" text,
  "notes" text,
  "document_number" text
);
CREATE INDEX IF NOT EXISTS "first_communions_parish_updated_idx" ON public."first_communions" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."offerings" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "category_id" text,
  "intention_id" text,
  "campaign_id" text,
  "amount" double precision,
  "currency" text,
  "payment_method" text,
  "payment_reference" text,
  "description" text,
  "donor_name" text,
  "offering_date" timestamptz,
  "recorded_by" text
);
CREATE INDEX IF NOT EXISTS "offerings_parish_updated_idx" ON public."offerings" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."offering_categories" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "name" text,
  "description" text,
  "icon" text,
  "is_system" boolean,
  "sort_order" bigint,
  "is_active" boolean
);
CREATE INDEX IF NOT EXISTS "offering_categories_parish_updated_idx" ON public."offering_categories" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."fundraising_campaigns" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "title" text,
  "description" text,
  "goal_amount" double precision,
  "current_amount" double precision,
  "currency" text,
  "status" text,
  "end_date" timestamptz,
  "image_url" text,
  "payment_link" text,
  "public_slug" text,
  "visual_style" text,
  "enable_blik" boolean,
  "donors_count" bigint,
  "announcement_script" text,
  "stripe_account_id" text,
  "parish_website_url" text,
  "milestones_json" text,
  "donor_entries_json" text
);
CREATE INDEX IF NOT EXISTS "fundraising_campaigns_parish_updated_idx" ON public."fundraising_campaigns" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."newsletter_campaigns" (
  "parish_id" text,
  "is_synced" boolean NOT NULL DEFAULT false,
  "is_deleted" boolean NOT NULL DEFAULT false,
  "deleted_at" timestamptz,
  "created_at" timestamptz NOT NULL DEFAULT now(),
  "updated_at" timestamptz NOT NULL DEFAULT now(),
  "revision" bigint NOT NULL DEFAULT 0,
  "updated_by" text,
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "title" text,
  "subject" text,
  "content" text,
  "type" text,
  "status" text,
  "target_goal_name" text,
  "goal_amount" double precision,
  "current_amount" double precision,
  "donors_count" bigint,
  "recipients_count" bigint,
  "open_rate_percent" bigint,
  "click_rate_percent" bigint,
  "sent_at" timestamptz,
  "banner_image_url" text
);
CREATE INDEX IF NOT EXISTS "newsletter_campaigns_parish_updated_idx" ON public."newsletter_campaigns" ("parish_id", "updated_at", "id");

CREATE TABLE IF NOT EXISTS public."two_factor_auth" (
  "user_id" text NOT NULL PRIMARY KEY,
  "is_enabled" boolean NOT NULL DEFAULT false,
  "secret_key" text,
  "backup_codes" text,
  "enabled_at" timestamptz,
  "last_verified_at" timestamptz,
  "method" text NOT NULL DEFAULT 'totp',
  "updated_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "two_factor_auth_updated_idx" ON public."two_factor_auth" ("updated_at", "user_id");
