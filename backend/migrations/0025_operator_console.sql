-- The administration console of the service's operators: the operator test,
-- snapshots of a parish's data with restore, the parish dump (export and
-- import), the overview of every parish and the accounts directory, and the
-- operator actions (ownership transfer, claim release, details, diocese
-- assignment, account records). Every procedure checks the operator role
-- before anything else; the actor is always the caller's own account
-- (auth.uid()), never a parameter.

-- An operator: listed in public.operators, or holding the role "superadmin"
-- in the app metadata that only the service can write.
CREATE OR REPLACE FUNCTION public.is_operator() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT auth.uid() IS NOT NULL AND public.mfa_satisfied() AND (
    EXISTS (SELECT 1 FROM public.operators WHERE user_id = auth.uid()::text)
    OR coalesce(auth.jwt() -> 'app_metadata' ->> 'role', '') = 'superadmin')
$$;

-- The owner of a parish row changes only with its owner, or by an operator's
-- transfer (which also moves the grants); otherwise as before.
CREATE OR REPLACE FUNCTION public.grant_owner_of_new_parish() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
BEGIN
  IF me IS NULL OR NEW.id IS NULL THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    IF NEW.user_id IS NOT NULL AND NEW.user_id <> me THEN
      RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
    END IF;
  ELSIF NEW.user_id IS DISTINCT FROM OLD.user_id AND NEW.user_id IS DISTINCT FROM me
        AND NOT (public.is_operator() AND EXISTS (
          SELECT 1 FROM public.user_parish_permissions
           WHERE parish_id = NEW.id AND user_id = NEW.user_id AND permission_level = 'owner')) THEN
    RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  IF TG_OP = 'INSERT'
     AND NOT EXISTS (SELECT 1 FROM public.user_parish_permissions WHERE parish_id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parishes WHERE id = NEW.id)
     AND NOT EXISTS (SELECT 1 FROM public.parish_configurations WHERE id = NEW.id) THEN
    IF NEW.id <> public.derived_parish_id(me)
       AND EXISTS (SELECT 1 FROM auth.users u WHERE public.derived_parish_id(u.id::text) = NEW.id) THEN
      RAISE EXCEPTION 'new row violates row-level security policy for table "%"', TG_TABLE_NAME USING ERRCODE = '42501';
    END IF;
    INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level, granted_by)
    VALUES (me, NEW.id, 'owner', NULL)
    ON CONFLICT (user_id, parish_id) DO NOTHING;
  END IF;
  RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION public._require_operator() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF NOT public.is_operator() THEN
    RAISE EXCEPTION 'Brak uprawnień operatora usługi' USING ERRCODE = '42501';
  END IF;
END
$$;

-- Who acts: the caller's e-mail, else their id.
CREATE OR REPLACE FUNCTION public._operator_actor() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT coalesce(nullif(auth.email(), ''), auth.uid()::text)
$$;

ALTER TABLE public.parish_daily_backups
  ADD COLUMN IF NOT EXISTS "record_counts" jsonb NOT NULL DEFAULT '{}'::jsonb,
  ADD COLUMN IF NOT EXISTS "created_by" text NOT NULL DEFAULT 'system_cron',
  ADD COLUMN IF NOT EXISTS "expires_at" timestamptz NOT NULL DEFAULT now() + interval '7 days',
  ADD COLUMN IF NOT EXISTS "checksum" text;
CREATE INDEX IF NOT EXISTS "parish_daily_backups_parish_idx" ON public.parish_daily_backups ("parish_id", "backup_date");

ALTER TABLE public.system_incidents
  ADD COLUMN IF NOT EXISTS "incident_type" text NOT NULL DEFAULT 'security_alert',
  ADD COLUMN IF NOT EXISTS "details" jsonb NOT NULL DEFAULT '{}'::jsonb,
  ADD COLUMN IF NOT EXISTS "resolved_by" text;
CREATE INDEX IF NOT EXISTS "system_incidents_parish_idx" ON public.system_incidents ("parish_id", "created_at");

-- The back end's audit trail of a parish (read by its members and the operators).
CREATE TABLE IF NOT EXISTS public.audit_logs (
  "id" text NOT NULL DEFAULT gen_random_uuid()::text PRIMARY KEY,
  "parish_id" text,
  "user_id" text,
  "user_email" text,
  "action" text,
  "affected_table" text,
  "record_id" text,
  "old_values" jsonb,
  "new_values" jsonb,
  "created_at" timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS "audit_logs_parish_idx" ON public.audit_logs ("parish_id", "created_at");
ALTER TABLE public.audit_logs ENABLE ROW LEVEL SECURITY;
GRANT SELECT ON public.audit_logs TO authenticated;
DROP POLICY IF EXISTS parish_read ON public.audit_logs;
CREATE POLICY parish_read ON public.audit_logs FOR SELECT TO authenticated
  USING (public.has_parish_access(parish_id) OR public.is_operator());

-- The data of a snapshot: never readable through the interface.
CREATE TABLE IF NOT EXISTS sarvel_private.parish_snapshot_data (
  "backup_id" text NOT NULL PRIMARY KEY REFERENCES public.parish_daily_backups ("id") ON DELETE CASCADE,
  "dump" jsonb NOT NULL
);

-- The tables of a parish dump, by the scope that selects them.
CREATE OR REPLACE FUNCTION public._dump_tables(p_scopes text[] DEFAULT NULL) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
  SELECT array_agg(t ORDER BY o) FROM (VALUES
    (1, 'registers', 'baptisms'), (2, 'registers', 'confirmations'), (3, 'registers', 'first_communions'),
    (4, 'registers', 'marriages'), (5, 'registers', 'funerals'), (6, 'registers', 'priests'),
    (7, 'parishioners', 'family_members'), (8, 'families', 'families'),
    (9, 'intentions', 'intention_types'), (10, 'intentions', 'masses'), (11, 'intentions', 'mass_schedules'),
    (12, 'intentions', 'intentions'), (13, 'offerings', 'offering_categories'), (14, 'offerings', 'offerings')
  ) AS d(o, scope, t)
  WHERE p_scopes IS NULL OR scope = ANY (p_scopes)
$$;

-- The rows of one table that belong to a parish (members without a parish
-- belong to their family's).
CREATE OR REPLACE FUNCTION public._parish_rows_filter(p_table text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_table WHEN 'family_members' THEN 'coalesce(parish_id, public.family_parish(family_id)) = $1'
                      ELSE 'parish_id = $1' END
$$;

CREATE OR REPLACE FUNCTION public._make_parish_dump(p_parish_id text, p_scopes text[] DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  t text;
  rows_json jsonb;
  tables jsonb := '[]'::jsonb;
  counts jsonb := '{}'::jsonb;
BEGIN
  FOREACH t IN ARRAY public._dump_tables(p_scopes) LOOP
    EXECUTE format('SELECT coalesce(jsonb_agg(to_jsonb(r) ORDER BY r.id), ''[]''::jsonb) FROM public.%I r WHERE %s',
                   t, public._parish_rows_filter(t))
      INTO rows_json USING p_parish_id;
    tables := tables || jsonb_build_array(jsonb_build_object('name', t, 'rows', rows_json));
    counts := counts || jsonb_build_object(t, jsonb_array_length(rows_json));
  END LOOP;
  RETURN jsonb_build_object('version', '1.0', 'parish_id', p_parish_id,
                            'exported_at', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
                            'tables', tables, 'record_counts', counts);
END
$$;

CREATE OR REPLACE FUNCTION public._require_parish(p_parish_id text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  found_name text;
BEGIN
  SELECT coalesce(name, '') INTO found_name FROM public.parish_configurations WHERE id = p_parish_id;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nie znaleziono parafii %', coalesce(p_parish_id, '') USING ERRCODE = 'P0002';
  END IF;
  RETURN found_name;
END
$$;

CREATE OR REPLACE FUNCTION public._take_snapshot(p_parish_id text, p_created_by text, p_keep interval) RETURNS public.parish_daily_backups
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  dump jsonb;
  row_out public.parish_daily_backups;
BEGIN
  dump := public._make_parish_dump(p_parish_id);
  INSERT INTO public.parish_daily_backups (parish_id, backup_date, status, storage_path, size_bytes, record_counts,
                                           created_by, expires_at, checksum)
  VALUES (p_parish_id, now(), 'completed', 'snapshots/' || p_parish_id, octet_length(dump::text),
          dump -> 'record_counts', p_created_by, now() + p_keep, md5(dump::text))
  RETURNING * INTO row_out;
  UPDATE public.parish_daily_backups SET storage_path = 'snapshots/' || p_parish_id || '/' || row_out.id
   WHERE id = row_out.id RETURNING * INTO row_out;
  INSERT INTO sarvel_private.parish_snapshot_data (backup_id, dump) VALUES (row_out.id, dump);
  RETURN row_out;
END
$$;

-- Writes a dump's rows into the target parish. Only rows already in the
-- target are overwritten; a row whose id belongs to another parish, or that
-- points at another parish's family, campaign, category or intention, is
-- refused and nothing of the call stays. replace: rows of the parish in the
-- dump's tables that the dump lacks are marked deleted (a restore).
CREATE OR REPLACE FUNCTION public._apply_parish_dump(p_parish_id text, p_dump jsonb, p_replace boolean) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  entry jsonb;
  r jsonb;
  t text;
  cols text[];
  col_list text;
  owner text;
  ref record;
  ref_parish text;
  written integer := 0;
  ids text[];
  actor text := public._operator_actor();
BEGIN
  IF jsonb_typeof(p_dump) IS DISTINCT FROM 'object' OR jsonb_typeof(p_dump -> 'tables') IS DISTINCT FROM 'array' THEN
    RAISE EXCEPTION 'Zrzut danych musi mieć listę "tables"' USING ERRCODE = '22023';
  END IF;
  IF coalesce(p_dump ->> 'version', '') <> '1.0' THEN
    RAISE EXCEPTION 'Nieobsługiwana wersja zrzutu: %', coalesce(p_dump ->> 'version', 'brak') USING ERRCODE = '22023';
  END IF;
  FOR entry IN SELECT value FROM jsonb_array_elements(p_dump -> 'tables') LOOP
    t := entry ->> 'name';
    IF jsonb_typeof(entry) IS DISTINCT FROM 'object' OR t IS NULL OR NOT (t = ANY (public._dump_tables())) THEN
      RAISE EXCEPTION 'Nieznana tabela w zrzucie: %', coalesce(t, '?') USING ERRCODE = '22023';
    END IF;
    IF jsonb_typeof(entry -> 'rows') IS DISTINCT FROM 'array' THEN
      RAISE EXCEPTION 'Tabela % zrzutu nie ma listy "rows"', t USING ERRCODE = '22023';
    END IF;
    ids := ARRAY[]::text[];
    FOR r IN SELECT value FROM jsonb_array_elements(entry -> 'rows') LOOP
      IF jsonb_typeof(r) IS DISTINCT FROM 'object' OR jsonb_typeof(r -> 'id') IS DISTINCT FROM 'string' OR r ->> 'id' = '' THEN
        RAISE EXCEPTION 'Rekord tabeli % bez identyfikatora', t USING ERRCODE = '22023';
      END IF;
      -- References to rows of another parish.
      FOR ref IN SELECT * FROM (VALUES ('family_id', 'families'), ('campaign_id', 'fundraising_campaigns'),
                                       ('category_id', 'offering_categories'), ('intention_id', 'intentions'))
                             AS x(col, target) LOOP
        IF r ? ref.col AND jsonb_typeof(r -> ref.col) = 'string' THEN
          EXECUTE format('SELECT parish_id FROM public.%I WHERE id = $1', ref.target) INTO ref_parish USING r ->> ref.col;
          IF ref_parish IS NOT NULL AND ref_parish <> p_parish_id THEN
            RAISE EXCEPTION 'Rekord % tabeli % wskazuje dane innej parafii', r ->> 'id', t USING ERRCODE = '42501';
          END IF;
        END IF;
      END LOOP;
      SELECT array_agg(c.column_name::text ORDER BY c.ordinal_position) INTO cols
        FROM information_schema.columns c
       WHERE c.table_schema = 'public' AND c.table_name = t AND r ? c.column_name
         AND c.column_name NOT IN ('parish_id', 'revision', 'updated_at', 'updated_by', 'is_synced');
      owner := NULL;
      EXECUTE format('SELECT %s FROM public.%I WHERE id = $1',
                     CASE WHEN t = 'family_members' THEN 'coalesce(parish_id, public.family_parish(family_id), '''')'
                          ELSE 'coalesce(parish_id, '''')' END, t)
        INTO owner USING r ->> 'id';
      IF owner IS NOT NULL AND owner <> p_parish_id THEN
        RAISE EXCEPTION 'Rekord % tabeli % należy do innej parafii', r ->> 'id', t USING ERRCODE = '42501';
      END IF;
      SELECT string_agg(quote_ident(x), ', ') INTO col_list FROM unnest(cols) x;
      IF owner IS NOT NULL THEN
        EXECUTE format('UPDATE public.%I t SET (%s, updated_by) = (SELECT %s, $3 FROM jsonb_populate_record(NULL::public.%I, $1) s), '
                       'parish_id = $2, revision = t.revision + 1 WHERE t.id = $4',
                       t, col_list, (SELECT string_agg('s.' || quote_ident(x), ', ') FROM unnest(cols) x), t)
          USING r, p_parish_id, actor, r ->> 'id';
      ELSE
        EXECUTE format('INSERT INTO public.%I (%s, parish_id, updated_by, revision) '
                       'SELECT %s, $2, $3, coalesce(($1 ->> ''revision'')::bigint, 0) + 1 '
                       'FROM jsonb_populate_record(NULL::public.%I, $1) s',
                       t, col_list, (SELECT string_agg('s.' || quote_ident(x), ', ') FROM unnest(cols) x), t)
          USING r, p_parish_id, actor;
      END IF;
      ids := ids || (r ->> 'id');
      written := written + 1;
    END LOOP;
    IF p_replace THEN
      EXECUTE format('UPDATE public.%I SET is_deleted = true, deleted_at = now(), revision = revision + 1, updated_by = $2 '
                     'WHERE %s AND NOT is_deleted AND NOT (id = ANY ($3))', t, public._parish_rows_filter(t))
        USING p_parish_id, actor, ids;
    END IF;
  END LOOP;
  RETURN written;
END
$$;

-- Overview of every live parish, one object per parish.
CREATE OR REPLACE FUNCTION public.get_superadmin_parish_overview() RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  result jsonb;
BEGIN
  PERFORM public._require_operator();
  WITH cfg AS (SELECT * FROM public.parish_configurations WHERE NOT is_deleted),
  b AS (SELECT parish_id, count(*) n FROM public.baptisms WHERE NOT is_deleted GROUP BY 1),
  c AS (SELECT parish_id, count(*) n FROM public.confirmations WHERE NOT is_deleted GROUP BY 1),
  m AS (SELECT parish_id, count(*) n FROM public.marriages WHERE NOT is_deleted GROUP BY 1),
  f AS (SELECT parish_id, count(*) n FROM public.funerals WHERE NOT is_deleted GROUP BY 1),
  i AS (SELECT parish_id, count(*) n FROM public.intentions WHERE NOT is_deleted GROUP BY 1),
  o AS (SELECT parish_id, count(*) n FROM public.offerings WHERE NOT is_deleted GROUP BY 1),
  fa AS (SELECT parish_id, count(*) n FROM public.families WHERE NOT is_deleted GROUP BY 1),
  bk AS (SELECT parish_id, count(*) FILTER (WHERE backup_date > now() - interval '7 days') n7, max(backup_date) latest
           FROM public.parish_daily_backups WHERE status = 'completed' GROUP BY 1),
  inc AS (SELECT parish_id, count(*) n FROM public.system_incidents WHERE NOT resolved GROUP BY 1),
  pr AS (SELECT DISTINCT ON (parish_id) parish_id, nullif(trim(concat_ws(' ', title, first_name, last_name)), '') AS name
           FROM public.priests WHERE NOT is_deleted ORDER BY parish_id, is_main DESC NULLS LAST, created_at),
  own AS (SELECT DISTINCT ON (p.parish_id) p.parish_id, u.email
            FROM public.user_parish_permissions p JOIN auth.users u ON u.id::text = p.user_id
           WHERE p.permission_level = 'owner' ORDER BY p.parish_id, p.created_at),
  per_parish AS (
    SELECT cfg.*, pr.name AS priest, own.email AS owner_email,
           coalesce(b.n, 0) nb, coalesce(c.n, 0) nc, coalesce(m.n, 0) nm, coalesce(f.n, 0) nf,
           coalesce(i.n, 0) ni, coalesce(o.n, 0) AS noff, coalesce(fa.n, 0) nfa,
           coalesce(bk.n7, 0) n7, bk.latest, coalesce(inc.n, 0) ninc,
           20 + 10 * ((coalesce(trim(cfg.diocese), '') <> '')::int + (coalesce(trim(cfg.deanery), '') <> '')::int
                    + (coalesce(trim(cfg.address_city), '') <> '')::int + (coalesce(trim(cfg.address_street), '') <> '')::int
                    + (coalesce(trim(cfg.address_postal_code), '') <> '')::int + (coalesce(trim(cfg.phone_number), '') <> '')::int
                    + (pr.name IS NOT NULL)::int + (coalesce(trim(cfg.account_number), '') <> '')::int) AS completeness
      FROM cfg
      LEFT JOIN b ON b.parish_id = cfg.id LEFT JOIN c ON c.parish_id = cfg.id LEFT JOIN m ON m.parish_id = cfg.id
      LEFT JOIN f ON f.parish_id = cfg.id LEFT JOIN i ON i.parish_id = cfg.id LEFT JOIN o ON o.parish_id = cfg.id
      LEFT JOIN fa ON fa.parish_id = cfg.id LEFT JOIN bk ON bk.parish_id = cfg.id LEFT JOIN inc ON inc.parish_id = cfg.id
      LEFT JOIN pr ON pr.parish_id = cfg.id LEFT JOIN own ON own.parish_id = cfg.id)
  SELECT coalesce(jsonb_agg(jsonb_build_object(
           'parish_id', id, 'parish_name', coalesce(name, 'Parafia'), 'short_name', short_name,
           'parish_code', parish_code, 'diocese', diocese, 'deanery', deanery,
           'user_email', coalesce(owner_email, email), 'city', address_city, 'street', address_street,
           'postal_code', address_postal_code, 'phone', phone_number, 'priest_name', priest,
           'account_number', account_number,
           'total_records', nb + nc + nm + nf + ni + noff + nfa,
           'baptisms_count', nb, 'confirmations_count', nc, 'marriages_count', nm, 'funerals_count', nf,
           'intentions_count', ni, 'offerings_count', noff, 'families_count', nfa,
           'last_activity_at', updated_at, 'latest_backup_date', latest, 'backup_count_7d', n7,
           'open_incidents_count', ninc,
           'health_status', CASE WHEN ninc = 0 AND latest > now() - interval '7 days' THEN 'healthy' ELSE 'warning' END,
           'registration_status', CASE WHEN nb + nc + nm + nf + ni + noff + nfa = 0 AND completeness < 70
                                       THEN 'onboarding' ELSE 'active' END,
           'onboarding_progress', completeness, 'sync_pending_count', 0,
           'canon_535_score', CASE WHEN nb + nc + nm + nf + ni + noff + nfa = 0 THEN 50
                                   ELSE 25 * ((nb > 0)::int + (nc > 0)::int + (nm > 0)::int + (nf > 0)::int) END)
         ORDER BY coalesce(name, ''), id), '[]'::jsonb)
    INTO result FROM per_parish;
  RETURN result;
END
$$;

-- The office accounts of the whole service, one entry per account.
CREATE OR REPLACE FUNCTION public.get_superadmin_users_directory() RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  result jsonb;
BEGIN
  PERFORM public._require_operator();
  WITH grants AS (
    SELECT DISTINCT ON (p.user_id) p.user_id, p.parish_id, p.permission_level, cfg.name AS parish_name, cfg.diocese
      FROM public.user_parish_permissions p LEFT JOIN public.parish_configurations cfg ON cfg.id = p.parish_id
     ORDER BY p.user_id, (p.permission_level = 'owner') DESC, p.created_at),
  accounts AS (
    SELECT u.id::text AS id, u.email, u.raw_user_meta_data AS meta, u.raw_app_meta_data AS app, g.*,
           EXISTS (SELECT 1 FROM public.operators op WHERE op.user_id = u.id::text)
             OR coalesce(u.raw_app_meta_data ->> 'role', '') = 'superadmin' AS is_op,
           EXISTS (SELECT 1 FROM auth.mfa_factors mf WHERE mf.user_id = u.id AND mf.status::text = 'verified')
             OR EXISTS (SELECT 1 FROM public.two_factor_auth t WHERE t.user_id = u.id::text AND t.is_enabled) AS mfa
      FROM auth.users u LEFT JOIN grants g ON g.user_id = u.id::text)
  SELECT coalesce(jsonb_agg(jsonb_build_object(
           'id', id,
           'name', coalesce(nullif(meta ->> 'name', ''), nullif(meta ->> 'full_name', ''), email, 'Użytkownik'),
           'email', coalesce(email, ''),
           'role', CASE WHEN is_op THEN 'Superadmin'
                        WHEN app ->> 'role' = 'curia' THEN 'Kuria Diecezjalna'
                        WHEN app ->> 'role' = 'parishioner' THEN 'Parafianin'
                        WHEN app ->> 'role' = 'tech_admin' THEN 'Administrator techniczny'
                        WHEN permission_level = 'owner' THEN 'Proboszcz'
                        WHEN permission_level IS NOT NULL THEN 'Wikariusz'
                        ELSE 'Parafianin' END,
           'parish_name', CASE WHEN is_op THEN 'Wszystkie instancje parafialne' ELSE coalesce(parish_name, 'Brak parafii') END,
           'diocese', CASE WHEN is_op THEN 'Zarząd Główny Platformy'
                           ELSE coalesce(nullif(diocese, ''), nullif(app ->> 'diocese', ''), 'Diecezja n/d') END,
           'parish_id', parish_id,
           'is_2fa', mfa)
         ORDER BY is_op DESC, coalesce(email, ''), id), '[]'::jsonb)
    INTO result FROM accounts;
  RETURN result;
END
$$;

-- The money figures of the whole service, summed here rather than by the console.
CREATE OR REPLACE FUNCTION public.get_superadmin_financial_summary() RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  total double precision;
  gifts bigint;
  connected bigint;
BEGIN
  PERFORM public._require_operator();
  SELECT coalesce(sum(amount), 0), count(*) INTO total, gifts FROM (
    SELECT coalesce(amount, 0) AS amount FROM public.offerings WHERE NOT is_deleted
    UNION ALL SELECT coalesce(amount, 0) FROM public.donations) g;
  SELECT count(*) INTO connected FROM public.parish_configurations
   WHERE NOT is_deleted AND coalesce(trim(stripe_publishable_key), '') <> '';
  RETURN jsonb_build_object('total_amount', total, 'gifts_count', gifts,
                            'average_amount', CASE WHEN gifts = 0 THEN 0 ELSE total / gifts END,
                            'connected_payment_accounts', connected);
END
$$;

CREATE OR REPLACE FUNCTION public.create_parish_daily_backup(p_parish_id text, p_caller text DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
BEGIN
  PERFORM public._require_operator();
  PERFORM public._require_parish(p_parish_id);
  -- p_caller is what the console names; the record keeps the caller's own account.
  RETURN to_jsonb(public._take_snapshot(p_parish_id, 'manual:' || public._operator_actor(), interval '7 days'));
END
$$;

CREATE OR REPLACE FUNCTION public.purge_expired_daily_backups() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  removed integer;
BEGIN
  PERFORM public._require_operator();
  DELETE FROM public.parish_daily_backups WHERE expires_at < now();
  GET DIAGNOSTICS removed = ROW_COUNT;
  RETURN removed;
END
$$;

CREATE OR REPLACE FUNCTION public.create_all_parish_snapshots(p_caller text DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  p record;
  processed integer := 0;
  removed integer;
  actor text;
BEGIN
  PERFORM public._require_operator();
  actor := 'manual:' || public._operator_actor();
  FOR p IN SELECT id FROM public.parish_configurations WHERE NOT is_deleted ORDER BY id LOOP
    PERFORM public._take_snapshot(p.id, actor, interval '7 days');
    processed := processed + 1;
  END LOOP;
  DELETE FROM public.parish_daily_backups WHERE expires_at < now();
  GET DIAGNOSTICS removed = ROW_COUNT;
  RETURN jsonb_build_object('total_processed', processed, 'purged_expired_count', removed);
END
$$;

CREATE OR REPLACE FUNCTION public.restore_parish_from_snapshot(p_parish_id text, p_backup_id text,
                                                               p_admin_email text DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  dump jsonb;
  rescue public.parish_daily_backups;
  written integer;
  actor text;
BEGIN
  PERFORM public._require_operator();
  PERFORM public._require_parish(p_parish_id);
  actor := public._operator_actor();
  SELECT d.dump INTO dump FROM public.parish_daily_backups b JOIN sarvel_private.parish_snapshot_data d ON d.backup_id = b.id
   WHERE b.id = p_backup_id AND b.parish_id = p_parish_id AND b.status = 'completed';
  IF dump IS NULL THEN
    RAISE EXCEPTION 'Nie znaleziono kopii % tej parafii', coalesce(p_backup_id, '') USING ERRCODE = 'P0002';
  END IF;
  rescue := public._take_snapshot(p_parish_id, 'pre_restore:' || actor, interval '14 days');
  written := public._apply_parish_dump(p_parish_id, dump, true);
  INSERT INTO public.system_incidents (parish_id, severity, incident_type, title, details, resolved, resolved_at, resolved_by)
  VALUES (p_parish_id, 'info', 'restore', 'Przywrócono dane parafii ze snapshotu',
          jsonb_build_object('backup_id', p_backup_id, 'pre_restore_backup_id', rescue.id, 'actor', actor,
                             'records_restored', written),
          true, now(), actor);
  RETURN jsonb_build_object('success', true, 'parish_id', p_parish_id, 'backup_id', p_backup_id,
                            'pre_restore_backup_id', rescue.id, 'records_restored', written);
END
$$;

-- Parishes without a single record, untouched for 30 days: archived (soft delete).
CREATE OR REPLACE FUNCTION public.admin_cleanup_empty_parishes() RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  p record;
  t text;
  has_rows boolean;
  purged text[] := ARRAY[]::text[];
BEGIN
  PERFORM public._require_operator();
  FOR p IN SELECT id FROM public.parish_configurations WHERE NOT is_deleted AND updated_at < now() - interval '30 days' LOOP
    has_rows := false;
    FOREACH t IN ARRAY public._dump_tables() LOOP
      EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.%I WHERE %s AND NOT is_deleted)', t, public._parish_rows_filter(t))
        INTO has_rows USING p.id;
      EXIT WHEN has_rows;
    END LOOP;
    IF NOT has_rows THEN
      UPDATE public.parish_configurations SET is_deleted = true, deleted_at = now(), revision = revision + 1,
             updated_by = public._operator_actor() WHERE id = p.id;
      UPDATE public.parishes SET is_deleted = true, deleted_at = now(), revision = revision + 1,
             updated_by = public._operator_actor() WHERE id = p.id;
      purged := purged || p.id;
    END IF;
  END LOOP;
  RETURN jsonb_build_object('purged_count', cardinality(purged), 'parish_ids', to_jsonb(purged));
END
$$;

-- Releases the claim of a directory entry, named by its own id or by the
-- parish registered on it.
CREATE OR REPLACE FUNCTION public.unlock_parish_claim(p_directory_id text) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  released integer;
BEGIN
  PERFORM public._require_operator();
  UPDATE public.parishes_directory SET is_sarvel_active = false, registered_parish_id = NULL, registered_user_email = NULL
   WHERE id = p_directory_id OR registered_parish_id = p_directory_id;
  GET DIAGNOSTICS released = ROW_COUNT;
  IF released = 0 THEN
    RAISE EXCEPTION 'Nie znaleziono wpisu katalogu %', coalesce(p_directory_id, '') USING ERRCODE = 'P0002';
  END IF;
  RETURN jsonb_build_object('success', true, 'directory_id', p_directory_id, 'released', released,
                            'message', 'Blokada rejestracji parafii została pomyślnie zdjęta.');
END
$$;

CREATE OR REPLACE FUNCTION public.transfer_parish_ownership(p_parish_id text, p_new_user_email text) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  new_owner text;
  new_email text := lower(trim(coalesce(p_new_user_email, '')));
  previous text;
  actor text;
BEGIN
  PERFORM public._require_operator();
  PERFORM public._require_parish(p_parish_id);
  actor := public._operator_actor();
  SELECT id::text INTO new_owner FROM auth.users WHERE lower(email) = new_email;
  IF new_owner IS NULL THEN
    RAISE EXCEPTION 'Nie znaleziono konta o adresie %', new_email USING ERRCODE = 'P0002';
  END IF;
  SELECT string_agg(u.email, ', ') INTO previous FROM public.user_parish_permissions p
    JOIN auth.users u ON u.id::text = p.user_id
   WHERE p.parish_id = p_parish_id AND p.permission_level = 'owner' AND p.user_id <> new_owner;
  DELETE FROM public.user_parish_permissions
   WHERE parish_id = p_parish_id AND permission_level = 'owner' AND user_id <> new_owner;
  INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level, granted_by)
  VALUES (new_owner, p_parish_id, 'owner', actor)
  ON CONFLICT (user_id, parish_id) DO UPDATE SET permission_level = 'owner', granted_by = actor, updated_at = now();
  UPDATE public.parish_configurations SET user_id = new_owner, revision = revision + 1, updated_by = actor WHERE id = p_parish_id;
  UPDATE public.parishes SET user_id = new_owner, revision = revision + 1, updated_by = actor WHERE id = p_parish_id;
  UPDATE public.parishes_directory SET registered_user_email = new_email WHERE registered_parish_id = p_parish_id;
  INSERT INTO public.system_incidents (parish_id, severity, incident_type, title, details, resolved, resolved_at, resolved_by)
  VALUES (p_parish_id, 'info', 'ownership_transfer', 'Przepisano własność parafii',
          jsonb_build_object('new_owner', new_email, 'previous_owner', coalesce(previous, ''), 'actor', actor),
          true, now(), actor);
  RETURN jsonb_build_object('success', true, 'parish_id', p_parish_id, 'new_user_email', new_email,
                            'previous_owner_email', previous,
                            'message', 'Parafia została przepisana na konto ' || new_email || '.');
END
$$;

-- A parameter left out keeps the stored value; an empty text clears it.
CREATE OR REPLACE FUNCTION public.admin_update_parish_details(
    p_parish_id text, p_name text, p_parish_code text DEFAULT NULL, p_diocese text DEFAULT NULL,
    p_deanery text DEFAULT NULL, p_city text DEFAULT NULL, p_street text DEFAULT NULL, p_postal_code text DEFAULT NULL,
    p_phone text DEFAULT NULL, p_email text DEFAULT NULL, p_priest_name text DEFAULT NULL,
    p_account_number text DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  row_out public.parish_configurations;
  actor text;
  main_priest text;
BEGIN
  PERFORM public._require_operator();
  PERFORM public._require_parish(p_parish_id);
  IF coalesce(trim(p_name), '') = '' THEN
    RAISE EXCEPTION 'Nazwa parafii nie może być pusta' USING ERRCODE = '22023';
  END IF;
  actor := public._operator_actor();
  UPDATE public.parish_configurations SET
    name = trim(p_name),
    parish_code = CASE WHEN p_parish_code IS NULL THEN parish_code ELSE nullif(trim(p_parish_code), '') END,
    diocese = CASE WHEN p_diocese IS NULL THEN diocese ELSE nullif(trim(p_diocese), '') END,
    deanery = CASE WHEN p_deanery IS NULL THEN deanery ELSE nullif(trim(p_deanery), '') END,
    address_city = CASE WHEN p_city IS NULL THEN address_city ELSE nullif(trim(p_city), '') END,
    address_street = CASE WHEN p_street IS NULL THEN address_street ELSE nullif(trim(p_street), '') END,
    address_postal_code = CASE WHEN p_postal_code IS NULL THEN address_postal_code ELSE nullif(trim(p_postal_code), '') END,
    phone_number = CASE WHEN p_phone IS NULL THEN phone_number ELSE nullif(trim(p_phone), '') END,
    email = CASE WHEN p_email IS NULL THEN email ELSE nullif(lower(trim(p_email)), '') END,
    account_number = CASE WHEN p_account_number IS NULL THEN account_number ELSE nullif(trim(p_account_number), '') END,
    revision = revision + 1, updated_by = actor
  WHERE id = p_parish_id RETURNING * INTO row_out;
  UPDATE public.parishes SET name = row_out.name, city = row_out.address_city, postal_code = row_out.address_postal_code,
         phone_number = row_out.phone_number, email = row_out.email, revision = revision + 1, updated_by = actor
   WHERE id = p_parish_id;
  -- The pastor's name is the main priest's; kept as given when the parish lists none.
  IF p_priest_name IS NOT NULL THEN
    SELECT id INTO main_priest FROM public.priests WHERE parish_id = p_parish_id AND NOT is_deleted
     ORDER BY is_main DESC NULLS LAST, created_at LIMIT 1;
    IF main_priest IS NOT NULL AND nullif(trim(p_priest_name), '') IS NOT NULL AND NOT EXISTS (
        SELECT 1 FROM public.priests WHERE id = main_priest
           AND trim(p_priest_name) IN (trim(concat_ws(' ', title, first_name, last_name)), trim(concat_ws(' ', first_name, last_name)))) THEN
      UPDATE public.priests SET first_name = trim(p_priest_name), last_name = NULL, title = NULL,
             revision = revision + 1, updated_by = actor WHERE id = main_priest;
    ELSIF main_priest IS NULL AND nullif(trim(p_priest_name), '') IS NOT NULL THEN
      INSERT INTO public.priests (parish_id, first_name, is_main, updated_by) VALUES (p_parish_id, trim(p_priest_name), true, actor);
    END IF;
  END IF;
  RETURN to_jsonb(row_out) - 'stripe_secret_key' - 'stripe_webhook_secret';
END
$$;

-- The checks of a new account before the auth service creates it (called by
-- the server function with the caller's token). The password never reaches
-- SQL: the function checks it itself.
CREATE OR REPLACE FUNCTION public.admin_validate_new_account(p_email text, p_role text, p_name text,
                                                            p_metadata jsonb DEFAULT '{}'::jsonb) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  parish text := nullif(coalesce(p_metadata, '{}'::jsonb) ->> 'parish_id', '');
BEGIN
  PERFORM public._require_operator();
  IF p_role IS NULL OR NOT (p_role = ANY (ARRAY['pastor', 'priest', 'editor', 'curia', 'parishioner', 'tech_admin'])) THEN
    RAISE EXCEPTION 'Nieznana rola konta: %', coalesce(p_role, '') USING ERRCODE = '22023';
  END IF;
  IF position('@' IN coalesce(p_email, '')) = 0 THEN
    RAISE EXCEPTION 'Podaj poprawny email' USING ERRCODE = '22023';
  END IF;
  IF coalesce(trim(p_name), '') = '' THEN
    RAISE EXCEPTION 'Pole Imię i nazwisko jest wymagane' USING ERRCODE = '22023';
  END IF;
  IF EXISTS (SELECT 1 FROM auth.users WHERE lower(email) = lower(trim(p_email))) THEN
    RAISE EXCEPTION 'Konto o adresie % już istnieje', lower(trim(p_email)) USING ERRCODE = '23505';
  END IF;
  IF parish IS NOT NULL THEN
    PERFORM public._require_parish(parish);
  END IF;
  RETURN jsonb_build_object('ok', true);
END
$$;

-- Records a new account's place once the auth service has created it: its
-- parish grant or membership. Only an account made in the last minutes, not
-- yet granted anything, may be set up this way.
CREATE OR REPLACE FUNCTION public.admin_create_account(p_user_id text, p_email text, p_role text, p_name text,
                                                      p_metadata jsonb DEFAULT '{}'::jsonb) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  parish text := nullif(coalesce(p_metadata, '{}'::jsonb) ->> 'parish_id', '');
  actor text;
BEGIN
  PERFORM public._require_operator();
  actor := public._operator_actor();
  IF NOT EXISTS (SELECT 1 FROM auth.users WHERE id::text = p_user_id AND lower(email) = lower(trim(p_email))
                                              AND created_at > now() - interval '10 minutes') THEN
    RAISE EXCEPTION 'Nie znaleziono nowego konta %', coalesce(p_email, '') USING ERRCODE = 'P0002';
  END IF;
  IF EXISTS (SELECT 1 FROM public.user_parish_permissions WHERE user_id = p_user_id) THEN
    RAISE EXCEPTION 'Konto % ma już uprawnienia', p_email USING ERRCODE = '42501';
  END IF;
  IF parish IS NOT NULL AND p_role IN ('pastor', 'priest', 'editor') THEN
    PERFORM public._require_parish(parish);
    INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level, granted_by)
    VALUES (p_user_id, parish, CASE WHEN p_role = 'pastor' THEN 'owner' ELSE 'viewer' END, actor);
  ELSIF parish IS NOT NULL AND p_role = 'parishioner' THEN
    PERFORM public._require_parish(parish);
    INSERT INTO public.parishioner_memberships (user_id, parish_id) VALUES (p_user_id, parish) ON CONFLICT DO NOTHING;
  END IF;
  RETURN jsonb_build_object('status', 'success', 'user_id', p_user_id, 'email', lower(trim(p_email)), 'role', p_role,
                            'name', trim(p_name), 'message', 'Konto zostało pomyślnie utworzone w rejestrze platformy.');
END
$$;

CREATE OR REPLACE FUNCTION public.export_parish_data(p_parish_id text, p_scopes jsonb DEFAULT NULL) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public AS $$
BEGIN
  PERFORM public._require_operator();
  PERFORM public._require_parish(p_parish_id);
  -- The parts to export: a list of scope names, or all of them.
  RETURN public._make_parish_dump(p_parish_id, CASE WHEN jsonb_typeof(p_scopes) = 'array'
                                                    THEN ARRAY(SELECT jsonb_array_elements_text(p_scopes)) END);
END
$$;

CREATE OR REPLACE FUNCTION public.import_parish_data(p_parish_id text, p_dump jsonb) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  target_name text;
  rescue public.parish_daily_backups;
  written integer;
BEGIN
  PERFORM public._require_operator();
  target_name := public._require_parish(p_parish_id);
  rescue := public._take_snapshot(p_parish_id, 'pre_import:' || public._operator_actor(), interval '14 days');
  written := public._apply_parish_dump(p_parish_id, p_dump, false);
  RETURN jsonb_build_object('success', true, 'parish_id', p_parish_id, 'source_parish_id', p_dump ->> 'parish_id',
                            'records_imported', written, 'pre_import_backup_id', rescue.id,
                            'message', 'Zapisano ' || written || ' rekordów w parafii ' || target_name || '.');
END
$$;

-- The actions of the server function "admin-tenant-backup" (account creation
-- is the function's own: it needs the auth service).
CREATE OR REPLACE FUNCTION public.admin_tenant_backup(p_body jsonb) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  action text := coalesce(p_body ->> 'action', '');
  parish text := nullif(p_body ->> 'parish_id', '');
  result jsonb;
  actor text;
  diocese_name text;
  ids text[];
  removed integer;
  changed integer;
BEGIN
  PERFORM public._require_operator();
  actor := public._operator_actor();
  IF action = 'get-overview' THEN
    RETURN jsonb_build_object('parishes', public.get_superadmin_parish_overview());
  ELSIF action = 'get-parish-incidents' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.created_at DESC), '[]'::jsonb) INTO result
      FROM (SELECT * FROM public.system_incidents WHERE parish IS NULL OR parish_id = parish
             ORDER BY created_at DESC LIMIT 100) s;
    RETURN jsonb_build_object('incidents', result);
  ELSIF action = 'get-parish-audit-logs' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.created_at DESC), '[]'::jsonb) INTO result
      FROM (SELECT * FROM public.audit_logs WHERE parish_id = parish ORDER BY created_at DESC LIMIT 100) s;
    RETURN jsonb_build_object('audit_logs', result);
  ELSIF action = 'get-parish-backups' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.backup_date DESC), '[]'::jsonb) INTO result
      FROM public.parish_daily_backups s WHERE s.parish_id = parish;
    RETURN jsonb_build_object('backups', result);
  ELSIF action = 'resolve-incident' THEN
    UPDATE public.system_incidents SET resolved = true, resolved_at = now(), resolved_by = actor
     WHERE id = p_body ->> 'incident_id';
    GET DIAGNOSTICS changed = ROW_COUNT;
    IF changed = 0 THEN
      RAISE EXCEPTION 'Nie znaleziono incydentu %', coalesce(p_body ->> 'incident_id', '') USING ERRCODE = 'P0002';
    END IF;
    RETURN jsonb_build_object('success', true, 'incident_id', p_body ->> 'incident_id');
  ELSIF action = 'assign-parishes-to-diocese' THEN
    diocese_name := trim(coalesce(p_body ->> 'diocese', ''));
    IF diocese_name = '' OR jsonb_typeof(p_body -> 'parish_ids') IS DISTINCT FROM 'array' THEN
      RAISE EXCEPTION 'Podaj diecezję i listę parafii' USING ERRCODE = '22023';
    END IF;
    SELECT coalesce(array_agg(value), ARRAY[]::text[]) INTO ids FROM jsonb_array_elements_text(p_body -> 'parish_ids');
    IF EXISTS (SELECT 1 FROM unnest(ids) x WHERE NOT EXISTS (SELECT 1 FROM public.parish_configurations c WHERE c.id = x)) THEN
      RAISE EXCEPTION 'Lista zawiera nieznaną parafię' USING ERRCODE = 'P0002';
    END IF;
    -- The ticked set replaces the diocese's parishes: an unticked one leaves it.
    UPDATE public.parish_configurations SET diocese = NULL, revision = revision + 1, updated_by = actor
     WHERE trim(coalesce(diocese, '')) = diocese_name AND NOT (id = ANY (ids));
    GET DIAGNOSTICS removed = ROW_COUNT;
    UPDATE public.parish_configurations SET diocese = diocese_name, revision = revision + 1, updated_by = actor
     WHERE id = ANY (ids);
    RETURN jsonb_build_object('status', 'success', 'diocese', diocese_name, 'assigned_count', cardinality(ids),
                              'removed_count', removed,
                              'message', 'Pomyślnie przyporządkowano ' || cardinality(ids) || ' parafii do ' || diocese_name || '.');
  END IF;
  RAISE EXCEPTION 'Nieznana akcja: %', action USING ERRCODE = '22023';
END
$$;

DO $$
DECLARE
  f text;
BEGIN
  FOREACH f IN ARRAY ARRAY[
      'public._require_operator()', 'public._operator_actor()', 'public._dump_tables(text[])',
      'public._parish_rows_filter(text)', 'public._make_parish_dump(text, text[])', 'public._require_parish(text)',
      'public._take_snapshot(text, text, interval)',
      'public._apply_parish_dump(text, jsonb, boolean)'] LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC, anon, authenticated', f);
  END LOOP;
  FOREACH f IN ARRAY ARRAY[
      'public.get_superadmin_parish_overview()', 'public.get_superadmin_users_directory()',
      'public.get_superadmin_financial_summary()',
      'public.create_parish_daily_backup(text, text)', 'public.purge_expired_daily_backups()',
      'public.create_all_parish_snapshots(text)', 'public.restore_parish_from_snapshot(text, text, text)',
      'public.admin_cleanup_empty_parishes()', 'public.unlock_parish_claim(text)',
      'public.transfer_parish_ownership(text, text)',
      'public.admin_update_parish_details(text, text, text, text, text, text, text, text, text, text, text, text)',
      'public.admin_validate_new_account(text, text, text, jsonb)',
      'public.admin_create_account(text, text, text, text, jsonb)',
      'public.export_parish_data(text, jsonb)', 'public.import_parish_data(text, jsonb)',
      'public.admin_tenant_backup(jsonb)'] LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC, anon', f);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO authenticated, service_role', f);
  END LOOP;
END
$$;
