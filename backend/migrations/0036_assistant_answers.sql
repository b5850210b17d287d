-- The assistant's server answers come from the parish's own rows: counts of
-- the registers, the coming intentions, the free Mass times and a prepared
-- intention on a time the schedule has. The rows are read as the caller, so
-- row security decides what is counted; only the bookkeeping of sessions and
-- messages runs with the owner's rights. A question these rules do not cover,
-- or a language they do not speak, is handed over to the client's built-in
-- rules with the code HANDOVER. Both functions need the second factor of a
-- user who set one up; a user starts at most 20 sessions an hour and keeps
-- at most five open.

-- Days and times are the parish office's own.
CREATE OR REPLACE FUNCTION public._agent_today() RETURNS date
LANGUAGE sql STABLE AS $$ SELECT (now() AT TIME ZONE 'Europe/Warsaw')::date $$;

CREATE OR REPLACE FUNCTION public._agent_local_day(p timestamptz) RETURNS date
LANGUAGE sql STABLE AS $$ SELECT (p AT TIME ZONE 'Europe/Warsaw')::date $$;

CREATE OR REPLACE FUNCTION public._agent_say(p_lang text, p_pl text, p_en text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN p_lang = 'en' THEN p_en ELSE p_pl END $$;

-- Weekdays Monday 0 to Sunday 6 from a stored JSON array that counts Monday
-- 0 to Sunday 6 or Monday 1 to Sunday 7; nothing for anything else.
CREATE OR REPLACE FUNCTION public._agent_weekdays(p_days text) RETURNS integer[]
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  doc jsonb;
  nums integer[] := '{}';
  e jsonb;
BEGIN
  BEGIN
    doc := p_days::jsonb;
  EXCEPTION WHEN others THEN
    RETURN '{}';
  END;
  IF jsonb_typeof(doc) <> 'array' THEN RETURN '{}'; END IF;
  FOR e IN SELECT * FROM jsonb_array_elements(doc) LOOP
    IF jsonb_typeof(e) = 'number' AND (e #>> '{}') ~ '^-?\d+$' THEN
      nums := nums || (e #>> '{}')::integer;
    END IF;
  END LOOP;
  IF cardinality(nums) = 0 THEN RETURN '{}'; END IF;
  IF (SELECT bool_and(n BETWEEN 0 AND 6) FROM unnest(nums) n) THEN RETURN nums; END IF;
  IF (SELECT bool_and(n BETWEEN 1 AND 7) FROM unnest(nums) n) THEN
    RETURN ARRAY(SELECT n - 1 FROM unnest(nums) n);
  END IF;
  RETURN ARRAY(SELECT CASE WHEN n BETWEEN 1 AND 7 THEN n - 1 ELSE greatest(0, least(6, n)) END FROM unnest(nums) n);
END
$$;

-- The Mass times of one day: the enabled schedules for its weekday and the
-- masses stored on it, sorted, as the caller reads them.
CREATE OR REPLACE FUNCTION public._agent_mass_times(p_parish text, p_day date) RETURNS text[]
LANGUAGE sql STABLE SECURITY INVOKER AS $$
  SELECT coalesce(array_agg(DISTINCT t ORDER BY t), '{}') FROM (
    SELECT btrim(s."time") AS t FROM public.mass_schedules s
     WHERE s.parish_id = p_parish AND s.is_enabled AND NOT s.is_deleted
       AND coalesce(btrim(s."time"), '') <> ''
       AND (s.valid_from IS NULL OR public._agent_local_day(s.valid_from) <= p_day)
       AND (s.valid_to IS NULL OR public._agent_local_day(s.valid_to) >= p_day)
       AND (extract(isodow FROM p_day)::integer - 1) = ANY (public._agent_weekdays(s.days_of_week))
    UNION
    SELECT btrim(m.mass_time) FROM public.masses m
     WHERE m.parish_id = p_parish AND NOT m.is_deleted AND coalesce(btrim(m.mass_time), '') <> ''
       AND public._agent_local_day(m.mass_date) = p_day) times
$$;

CREATE OR REPLACE FUNCTION public._agent_taken_times(p_parish text, p_day date) RETURNS text[]
LANGUAGE sql STABLE SECURITY INVOKER AS $$
  SELECT coalesce(array_agg(DISTINCT btrim(i."time")), '{}') FROM public.intentions i
   WHERE i.parish_id = p_parish AND NOT i.is_deleted AND coalesce(btrim(i."time"), '') <> ''
     AND public._agent_local_day(i.intention_date) = p_day
$$;

CREATE OR REPLACE FUNCTION public._agent_free_times(p_parish text, p_day date) RETURNS text[]
LANGUAGE sql STABLE SECURITY INVOKER AS $$
  SELECT coalesce(array_agg(t ORDER BY t), '{}')
    FROM unnest(public._agent_mass_times(p_parish, p_day)) t
   WHERE t <> ALL (public._agent_taken_times(p_parish, p_day))
$$;

CREATE OR REPLACE FUNCTION public._agent_day_text(p_lang text, p_day date) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(p_day, 'DD.MM.YYYY') || ' (' ||
         (CASE WHEN p_lang = 'en'
               THEN ARRAY['Monday','Tuesday','Wednesday','Thursday','Friday','Saturday','Sunday']
               ELSE ARRAY['poniedziałek','wtorek','środa','czwartek','piątek','sobota','niedziela'] END)
         [extract(isodow FROM p_day)::integer] || ')'
$$;

-- "1 intencję", "3 intencje", "5 intencji"; "1 intention", "3 intentions".
CREATE OR REPLACE FUNCTION public._agent_intentions_noun(p_lang text, p_n integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_lang = 'en' THEN CASE WHEN p_n = 1 THEN 'intention' ELSE 'intentions' END
              WHEN p_n = 1 THEN 'intencję'
              WHEN p_n % 10 BETWEEN 2 AND 4 AND p_n % 100 NOT BETWEEN 12 AND 14 THEN 'intencje'
              ELSE 'intencji' END
$$;

CREATE OR REPLACE FUNCTION public._agent_nav(p_id text, p_label text, p_target text, p_icon text) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
  SELECT jsonb_build_object('id', p_id, 'label', p_label, 'type', 'navigate', 'target', p_target, 'icon', p_icon)
$$;

CREATE OR REPLACE FUNCTION public._agent_reply(p_content text, p_actions jsonb, p_tool text, p_preview jsonb)
RETURNS jsonb LANGUAGE sql IMMUTABLE AS $$
  SELECT jsonb_build_object('content', p_content, 'actions', p_actions,
    'tool_executions', jsonb_build_array(jsonb_build_object('name', p_tool, 'success', true, 'latency_ms', 0,
                                                            'result_preview', p_preview)))
$$;

-- A day named in the text: ISO, dd.mm.yyyy, "3 stycznia 2027", "3 January
-- 2027", "January 3, 2027", "jutro"/"tomorrow", "pojutrze"; none otherwise
-- or when the named day does not exist.
CREATE OR REPLACE FUNCTION public._agent_month(p_word text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT k FROM unnest(ARRAY[
    'stycznia|styczeń|styczen|january|jan', 'lutego|luty|february|feb', 'marca|marzec|march|mar',
    'kwietnia|kwiecień|kwiecien|april|apr', 'maja|maj|may', 'czerwca|czerwiec|june|jun',
    'lipca|lipiec|july|jul', 'sierpnia|sierpień|sierpien|august|aug', 'września|wrzesnia|wrzesień|september|sep|sept',
    'października|pazdziernika|październik|october|oct', 'listopada|listopad|november|nov',
    'grudnia|grudzień|grudzien|december|dec']) WITH ORDINALITY AS names(alts, k)
   WHERE lower(p_word) = ANY (string_to_array(alts, '|'))
$$;

CREATE OR REPLACE FUNCTION public._agent_named_day(p_text text) RETURNS date
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t text := lower(p_text);
  m text[];
  mon integer;
  y integer;
  d date;
BEGIN
  BEGIN
    m := regexp_match(t, '(\d{4})-(\d{1,2})-(\d{1,2})');
    IF m IS NOT NULL THEN RETURN make_date(m[1]::int, m[2]::int, m[3]::int); END IF;
    m := regexp_match(t, '(\d{1,2})\.(\d{1,2})\.(\d{4})');
    IF m IS NOT NULL THEN RETURN make_date(m[3]::int, m[2]::int, m[1]::int); END IF;
    -- "3 stycznia 2027", "3rd January", then "January 3, 2027"
    FOR m IN SELECT x FROM regexp_matches(t, '(\d{1,2})(?:st|nd|rd|th)?\s+([[:alpha:]]+)(\s+\d{4})?', 'g') x LOOP
      mon := public._agent_month(m[2]);
      IF mon IS NOT NULL THEN EXIT; END IF;
    END LOOP;
    IF mon IS NULL THEN
      FOR m IN SELECT x FROM regexp_matches(t, '([[:alpha:]]+)\s+(\d{1,2})(?:st|nd|rd|th)?,?(\s+\d{4})?', 'g') x LOOP
        mon := public._agent_month(m[1]);
        IF mon IS NOT NULL THEN
          m := ARRAY[m[2], m[1], m[3]];
          EXIT;
        END IF;
      END LOOP;
    END IF;
    IF mon IS NOT NULL THEN
      y := coalesce(nullif(btrim(m[3]), '')::int, extract(year FROM public._agent_today())::int);
      d := make_date(y, mon, m[1]::int);
      -- A day without a year is the next such day.
      IF nullif(btrim(m[3]), '') IS NULL AND d < public._agent_today() THEN d := make_date(y + 1, mon, m[1]::int); END IF;
      RETURN d;
    END IF;
  EXCEPTION WHEN others THEN
    RETURN NULL;
  END;
  IF t ~ '\mpojutrze\M' OR t ~ 'day after tomorrow' THEN RETURN public._agent_today() + 2; END IF;
  IF t ~ '\mjutro\M' OR t ~ '\mtomorrow\M' THEN RETURN public._agent_today() + 1; END IF;
  RETURN NULL;
END
$$;

-- "10:00", "godz. 10.00", "at 7:30"; none otherwise.
CREATE OR REPLACE FUNCTION public._agent_named_time(p_text text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
BEGIN
  m := regexp_match(lower(p_text), '(?:godz\.?|godzinie|\mo|\mat)\s*(\d{1,2})[:.](\d{2})\M');
  IF m IS NULL THEN m := regexp_match(p_text, '(?:^|[^\d.:])(\d{1,2}):(\d{2})(?:$|[^\d])'); END IF;
  IF m IS NULL OR m[1]::int > 23 OR m[2]::int > 59 THEN RETURN NULL; END IF;
  RETURN lpad(m[1], 2, '0') || ':' || m[2];
END
$$;

-- The counted registers and the column that dates each entry.
CREATE OR REPLACE FUNCTION public._agent_count_answer(p_parish text, p_text text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  t text := lower(p_text);
  kind text;
  tbl text;
  dated text;
  target text;
  name_pl text;
  name_en text;
  period text := 'all';
  from_day date;
  to_day date;
  n bigint;
  heading text;
BEGIN
  IF t ~ 'intencj|intention' THEN
    kind := 'intentions'; tbl := 'intentions'; dated := 'intention_date';
    target := '/intentions'; name_pl := 'intencji'; name_en := 'Intentions';
  ELSIF t ~ 'bierzm|confirmation' THEN
    kind := 'confirmations'; tbl := 'confirmations'; dated := 'coalesce(confirmation_date, date_of_confirmation)';
    target := '/confirmations'; name_pl := 'bierzmowań'; name_en := 'Confirmations';
  ELSIF t ~ 'komuni|communion' THEN
    kind := 'first_communions'; tbl := 'first_communions'; dated := 'communion_date';
    target := '/first-communions'; name_pl := 'Pierwszych Komunii'; name_en := 'First Communions';
  ELSIF t ~ 'chrzt|chrzest|chrzcin|baptism' THEN
    kind := 'baptisms'; tbl := 'baptisms'; dated := 'baptism_date';
    target := '/baptisms'; name_pl := 'chrztów'; name_en := 'Baptisms';
  ELSIF t ~ 'ślub|slub|małżeńst|malzenst|wedding|marriage' THEN
    kind := 'marriages'; tbl := 'marriages'; dated := 'coalesce(marriage_date, date_of_marriage)';
    target := '/marriages'; name_pl := 'ślubów'; name_en := 'Marriages';
  ELSIF t ~ 'pogrzeb|zgon|zmarł|funeral|burial|death' THEN
    kind := 'funerals'; tbl := 'funerals'; dated := 'coalesce(funeral_date, death_date)';
    target := '/funerals'; name_pl := 'pogrzebów'; name_en := 'Funerals';
  ELSIF t ~ 'rodzin|famil' THEN
    kind := 'families'; tbl := 'families'; dated := NULL;
    target := '/families'; name_pl := 'rodzin'; name_en := 'Families';
  ELSE
    RETURN NULL;
  END IF;
  IF dated IS NOT NULL THEN
    IF t ~ 'zeszł|ubiegł|poprzedni|last year|previous year' THEN
      period := 'last_year';
      from_day := make_date(extract(year FROM public._agent_today())::int - 1, 1, 1);
      to_day := make_date(extract(year FROM public._agent_today())::int, 1, 1);
    ELSIF t ~ 'tym roku|tego roku|bieżącym roku|this year' THEN
      period := 'this_year';
      from_day := date_trunc('year', public._agent_today())::date;
      to_day := (from_day + interval '1 year')::date;
    ELSIF t ~ 'tym miesiącu|tego miesiąca|this month' THEN
      period := 'this_month';
      from_day := date_trunc('month', public._agent_today())::date;
      to_day := (from_day + interval '1 month')::date;
    END IF;
  END IF;
  -- The table and column come from the list above, never from the text.
  IF period = 'all' THEN
    EXECUTE format('SELECT count(*) FROM public.%I WHERE parish_id = $1 AND NOT is_deleted', tbl)
      INTO n USING p_parish;
  ELSE
    EXECUTE format('SELECT count(*) FROM public.%I WHERE parish_id = $1 AND NOT is_deleted '
                   'AND public._agent_local_day(%s) >= $2 AND public._agent_local_day(%s) < $3', tbl, dated, dated)
      INTO n USING p_parish, from_day, to_day;
  END IF;
  heading := CASE period
    WHEN 'this_year' THEN public._agent_say(p_lang, 'Liczba ' || name_pl || ' w tym roku (' || extract(year FROM from_day) || ')',
                                            name_en || ' this year (' || extract(year FROM from_day) || ')')
    WHEN 'last_year' THEN public._agent_say(p_lang, 'Liczba ' || name_pl || ' w zeszłym roku (' || extract(year FROM from_day) || ')',
                                            name_en || ' last year (' || extract(year FROM from_day) || ')')
    WHEN 'this_month' THEN public._agent_say(p_lang, 'Liczba ' || name_pl || ' w tym miesiącu (' || to_char(from_day, 'MM.YYYY') || ')',
                                             name_en || ' this month (' || to_char(from_day, 'MM/YYYY') || ')')
    ELSE public._agent_say(p_lang, 'Liczba ' || name_pl || ' zapisanych w księdze parafii',
                           name_en || ' recorded in the parish register') END;
  RETURN public._agent_reply(
    heading || ': **' || n || '**.',
    jsonb_build_array(public._agent_nav('nav_' || kind, public._agent_say(p_lang, 'Otwórz księgę', 'Open the register'),
                                        target, 'menu_book')),
    'get_parish_stats', jsonb_build_object('kind', kind, 'period', period, 'count', n));
END
$$;

CREATE OR REPLACE FUNCTION public._agent_coming_answer(p_parish text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  n bigint;
  lines text := '';
  r record;
BEGIN
  SELECT count(*) INTO n FROM public.intentions
   WHERE parish_id = p_parish AND NOT is_deleted AND public._agent_local_day(intention_date) >= public._agent_today();
  FOR r IN SELECT public._agent_local_day(intention_date) AS d, coalesce(btrim("time"), '') AS tm,
                  coalesce(description, '') AS what
             FROM public.intentions
            WHERE parish_id = p_parish AND NOT is_deleted
              AND public._agent_local_day(intention_date) >= public._agent_today()
            ORDER BY intention_date, "time" NULLS LAST LIMIT 5 LOOP
    lines := lines || E'\n- ' || public._agent_day_text(p_lang, r.d) ||
             CASE WHEN r.tm <> '' THEN ', ' || r.tm ELSE '' END || ': ' || r.what;
  END LOOP;
  RETURN public._agent_reply(
    public._agent_say(p_lang, 'Zaplanowane intencje od dziś: **', 'Intentions planned from today: **') || n || '**.' ||
      CASE WHEN n > 0 THEN E'\n\n' || public._agent_say(p_lang, 'Najbliższe:', 'The next ones:') || lines ELSE '' END,
    jsonb_build_array(public._agent_nav('nav_intentions', public._agent_say(p_lang, 'Księga Intencji', 'Book of Intentions'),
                                        '/intentions', 'calendar')),
    'get_parish_stats', jsonb_build_object('upcoming_intentions', n));
END
$$;

-- Free Mass times of the next days (schedule and stored masses without an intention).
CREATE OR REPLACE FUNCTION public._agent_free_answer(p_parish text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  d date;
  free text[];
  lines text := '';
  slots jsonb := '[]';
BEGIN
  FOR k IN 0..6 LOOP
    d := public._agent_today() + k;
    free := public._agent_free_times(p_parish, d);
    IF cardinality(free) > 0 THEN
      lines := lines || E'\n- ' || public._agent_day_text(p_lang, d) || ': ' || array_to_string(free, ', ');
      slots := slots || jsonb_build_object('date', to_char(d, 'YYYY-MM-DD'), 'times', to_jsonb(free));
    END IF;
  END LOOP;
  RETURN public._agent_reply(
    CASE WHEN lines = '' THEN public._agent_say(p_lang,
           'W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.',
           'The parish schedule has no free Mass times in the next 7 days.')
         ELSE public._agent_say(p_lang, 'Wolne godziny Mszy w najbliższych 7 dniach:',
                                'Free Mass times in the next 7 days:') || lines END,
    jsonb_build_array(public._agent_nav('nav_intentions', public._agent_say(p_lang, 'Księga Intencji', 'Book of Intentions'),
                                        '/intentions', 'calendar')),
    'free_mass_times', jsonb_build_object('slots', slots));
END
$$;

-- A command to add intentions: a proposal on free times the schedule has
-- (the named day and hour when they are free), or the reason there is none.
CREATE OR REPLACE FUNCTION public._agent_intention_answer(p_parish text, p_text text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  t text := lower(p_text);
  m text[];
  wanted_day date := public._agent_named_day(p_text);
  wanted_time text := public._agent_named_time(p_text);
  wanted integer := 1;
  what text;
  who text;
  amount numeric := 0;
  times text[];
  free text[];
  entries jsonb := '[]';
  listed text := '';
  d date;
  k integer := 0;
  slot text;
BEGIN
  m := regexp_match(t, '(\d{1,2})\s*(?:intencj|msz|intention|masses)');
  IF m IS NOT NULL THEN wanted := greatest(1, least(30, m[1]::int)); END IF;
  m := regexp_match(t, '(\d+(?:[.,]\d+)?)\s*(?:zł|pln)');
  IF m IS NOT NULL THEN amount := replace(m[1], ',', '.')::numeric; END IF;
  m := regexp_match(p_text, '(?:zamawia(?:jąca|jący)?|ofiarodawca|ordered by|requested by)\s*:?\s*([^,;.\n]+)', 'i');
  IF m IS NOT NULL AND btrim(m[1]) <> '' THEN who := btrim(m[1]); END IF;
  -- The intention's text: from its opening words to the first word that
  -- starts the day, the hour, the orderer or the offering.
  m := regexp_match(p_text, '(?:^|\s)((?:za|for|o zdrowie|w intencji|dziękczynna|in thanksgiving)\s.*)$', 'i');
  IF m IS NOT NULL THEN
    what := btrim(regexp_replace(m[1],
      '(\s+(on|at|na|dnia|w dniu|o godz|godz|o godzinie|ordered|requested|zamawia|zamawiający|zamawiająca|ofiarodawca|offering|ofiara)(\s|\.|:)|\s+\d{1,2}[.:]\d|[,;\n]).*$',
      '', 'i'));
    IF char_length(what) > 4 THEN what := upper(left(what, 1)) || substr(what, 2); ELSE what := NULL; END IF;
  END IF;

  IF wanted_day IS NOT NULL AND wanted_day < public._agent_today() THEN
    RETURN public._agent_reply(public._agent_say(p_lang,
      'Dzień ' || to_char(wanted_day, 'DD.MM.YYYY') || ' już minął: intencji nie można na nim zapisać.',
      'The day ' || to_char(wanted_day, 'DD.MM.YYYY') || ' has passed: no intention can be booked on it.'),
      '[]', 'free_mass_times', jsonb_build_object('refused', 'past_day'));
  END IF;
  IF wanted_day IS NOT NULL AND wanted_time IS NOT NULL THEN
    times := public._agent_mass_times(p_parish, wanted_day);
    free := public._agent_free_times(p_parish, wanted_day);
    IF NOT wanted_time = ANY (times) THEN
      RETURN public._agent_reply(public._agent_say(p_lang,
        'O godz. ' || wanted_time || ' w dniu ' || public._agent_day_text(p_lang, wanted_day) || ' nie ma Mszy w porządku nabożeństw. ',
        'There is no Mass at ' || wanted_time || ' on ' || public._agent_day_text(p_lang, wanted_day) || ' in the schedule. ') ||
        CASE WHEN cardinality(times) = 0 THEN public._agent_say(p_lang, 'Tego dnia grafik nie ma żadnej Mszy.',
                                                                'The schedule has no Mass that day.')
             ELSE public._agent_say(p_lang, 'Godziny Mszy tego dnia: ', 'Mass times that day: ') ||
                  array_to_string(times, ', ') || '.' END,
        '[]', 'free_mass_times', jsonb_build_object('refused', 'outside_schedule', 'times', to_jsonb(times)));
    END IF;
    IF NOT wanted_time = ANY (free) THEN
      RETURN public._agent_reply(public._agent_say(p_lang,
        'Na ' || public._agent_day_text(p_lang, wanted_day) || ', godz. ' || wanted_time || ' jest już intencja. ',
        'There is already an intention on ' || public._agent_day_text(p_lang, wanted_day) || ' at ' || wanted_time || '. ') ||
        CASE WHEN cardinality(free) = 0 THEN public._agent_say(p_lang, 'Tego dnia nie ma wolnych godzin.',
                                                               'No time is free that day.')
             ELSE public._agent_say(p_lang, 'Wolne godziny tego dnia: ', 'Free times that day: ') ||
                  array_to_string(free, ', ') || '.' END,
        '[]', 'free_mass_times', jsonb_build_object('refused', 'taken', 'times', to_jsonb(free)));
    END IF;
    entries := jsonb_build_array(jsonb_build_object('date', to_char(wanted_day, 'YYYY-MM-DD'), 'time', wanted_time));
  ELSE
    -- The first free times of the named day, or of the days from tomorrow.
    d := coalesce(wanted_day, public._agent_today() + 1);
    WHILE jsonb_array_length(entries) < wanted AND d <= coalesce(wanted_day, public._agent_today() + 60) LOOP
      FOREACH slot IN ARRAY public._agent_free_times(p_parish, d) LOOP
        IF wanted_time IS NULL OR slot = wanted_time THEN
          IF jsonb_array_length(entries) < wanted THEN
            entries := entries || jsonb_build_object('date', to_char(d, 'YYYY-MM-DD'), 'time', slot);
          END IF;
        END IF;
      END LOOP;
      d := d + 1;
    END LOOP;
    IF jsonb_array_length(entries) = 0 THEN
      RETURN public._agent_reply(public._agent_say(p_lang,
        'W grafiku parafii nie ma wolnej godziny Mszy ' ||
          CASE WHEN wanted_day IS NULL THEN 'w najbliższych 60 dniach.' ELSE 'w dniu ' || public._agent_day_text(p_lang, wanted_day) || '.' END,
        'The parish schedule has no free Mass time ' ||
          CASE WHEN wanted_day IS NULL THEN 'in the next 60 days.' ELSE 'on ' || public._agent_day_text(p_lang, wanted_day) || '.' END),
        '[]', 'free_mass_times', jsonb_build_object('refused', 'no_free_time'));
    END IF;
  END IF;

  FOR k IN 0..jsonb_array_length(entries) - 1 LOOP
    listed := listed || E'\n- ' || public._agent_day_text(p_lang, (entries -> k ->> 'date')::date) || ', ' ||
            (entries -> k ->> 'time');
  END LOOP;
  IF what IS NULL THEN
    RETURN public._agent_reply(public._agent_say(p_lang,
      'Wolne terminy w grafiku:' || listed || E'\n\nPodaj treść intencji i zamawiającego, a przygotuję wpis.',
      'Free times in the schedule:' || listed || E'\n\nGive the intention text and who orders it, and I will prepare the entry.'),
      '[]', 'free_mass_times', jsonb_build_object('slots', entries));
  END IF;
  who := coalesce(who, public._agent_say(p_lang, 'Rodzina parafian', 'Parish family'));
  entries := (SELECT jsonb_agg(e || jsonb_build_object('description', what, 'ordered_by', who, 'amount', amount,
                                                      'is_paid', amount > 0, 'is_recorded', true))
                FROM jsonb_array_elements(entries) e);
  RETURN jsonb_build_object(
    'content', public._agent_say(p_lang, 'Przygotowano intencję do zapisu w Księdze Intencji:',
                                 'An intention is prepared for the Book of Intentions:') ||
               E'\n\n**' || what || '**' || listed || E'\n' ||
               public._agent_say(p_lang, 'Zamawia: ', 'Ordered by: ') || who ||
               CASE WHEN amount > 0 THEN public._agent_say(p_lang, ', ofiara ', ', offering ') || to_char(amount, 'FM999990.00') ||
                                         public._agent_say(p_lang, ' zł', ' PLN') ELSE '' END ||
               E'\n\n' || public._agent_say(p_lang, 'Zatwierdź, aby zapisać.', 'Confirm to save it.'),
    'actions', jsonb_build_array(
      jsonb_build_object('id', 'execute_save_intentions_' || (extract(epoch FROM clock_timestamp()) * 1000)::bigint,
                         'label', public._agent_say(p_lang, 'Zapisz ', 'Save ') || jsonb_array_length(entries) || ' ' ||
                                  public._agent_intentions_noun(p_lang, jsonb_array_length(entries)) ||
                                  public._agent_say(p_lang, ' w księdze', ' in the book'),
                         'type', 'create_intentions', 'params', jsonb_build_object('intentions', entries),
                         'icon', 'calendar'),
      public._agent_nav('nav_intentions', public._agent_say(p_lang, 'Otwórz Księgę Intencji', 'Open the Book of Intentions'),
                        '/intentions', 'calendar')),
    'tool_executions', jsonb_build_array(jsonb_build_object('name', 'create_intentions', 'success', true, 'latency_ms', 0,
                         'result_preview', jsonb_build_object('count', jsonb_array_length(entries), 'status', 'proposed'))));
END
$$;

-- The answer from the parish's rows, or NULL for a question they do not answer.
CREATE OR REPLACE FUNCTION public._agent_answer(p_parish text, p_text text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  t text := lower(btrim(p_text));
BEGIN
  IF p_parish IS NULL OR p_lang NOT IN ('pl', 'en') THEN RETURN NULL; END IF;
  -- A command, not a question about the book ("How many intentions are in the book?").
  IF t !~ '^(ile|ilu|jak|jakie|jaki|czy|kiedy|pokaż|how|what|which|when|is|are|show|list)\M'
     AND t ~ '(dodaj|wpisz|zapisz|zarejestruj|przyjmij|zamów|\madd\M|\mbook\M|\mregister\M|\menter\M|\mschedule an?\M)'
     AND t ~ '(intencj|intention|msz|\mmass)' THEN
    RETURN public._agent_intention_answer(p_parish, p_text, p_lang);
  END IF;
  IF t ~ '(woln|free|available|dostępn)' AND t ~ '(termin|godzin|msz|mass|time|slot)' THEN
    RETURN public._agent_free_answer(p_parish, p_lang);
  END IF;
  IF t ~ '(intencj|intention)' AND t ~ '(najbliższ|nadchodząc|zaplanowan|kolejn|przyszł|coming|upcoming|\mnext\M|planned|scheduled)' THEN
    RETURN public._agent_coming_answer(p_parish, p_lang);
  END IF;
  IF t ~ '(^|\s)(ile|ilu|jak wiele|liczba|how many|number of|count of)\M' THEN
    RETURN public._agent_count_answer(p_parish, p_text, p_lang);
  END IF;
  RETURN NULL;
END
$$;

-- Bookkeeping with the owner's rights: the caller's own active session,
-- its limits, and the question recorded. An error map, or the session.
CREATE OR REPLACE FUNCTION public._agent_open_message(p_session_id text, p_content text)
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  s public.agent_sessions;
  recent integer;
BEGIN
  IF me IS NULL THEN RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization'); END IF;
  IF NOT public.mfa_satisfied() THEN RETURN public._agent_error('FORBIDDEN', 'The second factor is required'); END IF;
  SELECT * INTO s FROM public.agent_sessions WHERE id = p_session_id FOR UPDATE;
  -- Another user's session answers as one that does not exist.
  IF NOT FOUND OR s.user_id <> me OR s.status <> 'active' THEN
    RETURN public._agent_error('INVALID_SESSION', 'Session not found');
  END IF;
  IF s.message_count >= 200 THEN
    RETURN public._agent_error('SESSION_RATE_LIMIT', 'Session message limit reached');
  END IF;
  SELECT count(*) INTO recent FROM public.agent_messages
    WHERE user_id = me AND role = 'user' AND created_at > now() - interval '1 minute';
  IF recent >= 30 THEN
    RETURN public._agent_error('RATE_LIMIT', 'Too many requests', 60);
  END IF;
  INSERT INTO public.agent_messages (session_id, user_id, role, content) VALUES (s.id, me, 'user', p_content);
  UPDATE public.agent_sessions SET message_count = message_count + 1, last_activity_at = now() WHERE id = s.id;
  -- The parish of the session only while the caller still belongs to it.
  IF s.parish_id IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM public.user_parish_permissions WHERE user_id = me AND parish_id = s.parish_id) THEN
    s.parish_id := NULL;
  END IF;
  RETURN jsonb_build_object('id', s.id, 'parish_id', s.parish_id);
END
$$;

CREATE OR REPLACE FUNCTION public._agent_record_reply(p_session_id text, p_content text)
RETURNS text LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  reply_id text;
BEGIN
  IF me IS NULL OR NOT public.mfa_satisfied()
     OR NOT EXISTS (SELECT 1 FROM public.agent_sessions WHERE id = p_session_id AND user_id = me) THEN
    RETURN NULL;
  END IF;
  INSERT INTO public.agent_messages (session_id, user_id, role, content)
    VALUES (p_session_id, me, 'assistant', p_content) RETURNING id INTO reply_id;
  UPDATE public.agent_sessions SET message_count = message_count + 1, last_activity_at = now() WHERE id = p_session_id;
  RETURN reply_id;
END
$$;

CREATE OR REPLACE FUNCTION public.agent_session_start()
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  me text := auth.uid()::text;
  grant_row record;
  started integer;
  s public.agent_sessions;
BEGIN
  IF me IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  IF NOT public.mfa_satisfied() THEN
    RETURN public._agent_error('FORBIDDEN', 'The second factor is required');
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('agent_sessions:' || me));
  SELECT count(*) INTO started FROM public.agent_sessions
    WHERE user_id = me AND started_at > now() - interval '1 hour';
  IF started >= 20 THEN
    RETURN public._agent_error('RATE_LIMIT', 'Too many assistant sessions', 3600);
  END IF;
  -- A few open conversations (one per device in use): a new session ends the oldest beyond four.
  UPDATE public.agent_sessions SET status = 'ended'
   WHERE id IN (SELECT id FROM public.agent_sessions WHERE user_id = me AND status = 'active'
                 ORDER BY last_activity_at DESC, started_at DESC OFFSET 4);
  SELECT parish_id, permission_level INTO grant_row FROM public.user_parish_permissions
    WHERE user_id = me ORDER BY created_at, parish_id LIMIT 1;
  INSERT INTO public.agent_sessions (user_id, parish_id, role)
    VALUES (me, grant_row.parish_id, coalesce(grant_row.permission_level, 'viewer'))
    RETURNING * INTO s;
  RETURN public._agent_session_json(s);
END
$$;

CREATE OR REPLACE FUNCTION public.agent_message(p_session_id text, p_content text, p_language text)
RETURNS jsonb LANGUAGE plpgsql VOLATILE SECURITY INVOKER SET search_path = public AS $$
DECLARE
  opened jsonb;
  lang text := lower(left(btrim(coalesce(p_language, '')), 2));
  answer jsonb;
  reply_id text;
  started timestamptz := clock_timestamp();
BEGIN
  IF auth.uid() IS NULL THEN
    RETURN public._agent_error('UNAUTHORIZED', 'Missing authorization');
  END IF;
  IF NOT public.mfa_satisfied() THEN
    RETURN public._agent_error('FORBIDDEN', 'The second factor is required');
  END IF;
  IF p_content IS NULL OR btrim(p_content) = '' THEN
    RETURN public._agent_error('INVALID_REQUEST', 'content is required');
  END IF;
  IF char_length(p_content) > 4000 THEN
    RETURN public._agent_error('MESSAGE_TOO_LONG',
      public._agent_say(lang, 'Wiadomość jest za długa (najwyżej 4000 znaków).',
                        'The message is too long (4000 characters at most).'));
  END IF;
  IF lang = '' THEN lang := 'pl'; END IF;
  opened := public._agent_open_message(p_session_id, p_content);
  IF opened ? 'error' THEN RETURN opened; END IF;
  answer := public._agent_answer(opened ->> 'parish_id', p_content, lang);
  IF answer IS NULL THEN
    RETURN public._agent_error('HANDOVER', 'Answered by the built-in rules');
  END IF;
  reply_id := public._agent_record_reply(opened ->> 'id', answer ->> 'content');
  RETURN answer || jsonb_build_object(
    'message_id', reply_id,
    'usage', jsonb_build_object('input_tokens', 0, 'output_tokens', 0,
      'total_latency_ms', (extract(epoch FROM clock_timestamp() - started) * 1000)::integer,
      'estimated_cost_usd', 0));
END
$$;

-- The older form answers in Polish.
CREATE OR REPLACE FUNCTION public.agent_message(p_session_id text, p_content text)
RETURNS jsonb LANGUAGE sql VOLATILE SECURITY INVOKER SET search_path = public AS $$
  SELECT public.agent_message(p_session_id, p_content, 'pl')
$$;

REVOKE ALL ON FUNCTION public.agent_message(text, text, text), public.agent_message(text, text),
  public._agent_open_message(text, text), public._agent_record_reply(text, text) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.agent_message(text, text, text), public.agent_message(text, text),
  public._agent_open_message(text, text), public._agent_record_reply(text, text) TO authenticated, service_role;

-- The helpers read as their caller (row security decides) and are the
-- signed-in office's only.
REVOKE ALL ON FUNCTION public._agent_answer(text, text, text), public._agent_count_answer(text, text, text),
  public._agent_coming_answer(text, text), public._agent_free_answer(text, text),
  public._agent_intention_answer(text, text, text), public._agent_mass_times(text, date),
  public._agent_taken_times(text, date), public._agent_free_times(text, date) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public._agent_answer(text, text, text), public._agent_count_answer(text, text, text),
  public._agent_coming_answer(text, text), public._agent_free_answer(text, text),
  public._agent_intention_answer(text, text, text), public._agent_mass_times(text, date),
  public._agent_taken_times(text, date), public._agent_free_times(text, date) TO authenticated, service_role;
