-- The assistant's server answers read the day and the hour the office names
-- in every form it writes them ("w piątek", "8 stycznia 2027", "8.01.2027",
-- "jutro o 7", "on Friday"), take that phrase out of the intention's text,
-- keep to the times the schedule has on that day (a weekday feast keeps the
-- Sunday order, as the office's own schedule reads it), and list the coming
-- intentions with their text under either of its stored names.

-- Easter Sunday of a year (the Gregorian computus).
CREATE OR REPLACE FUNCTION public._agent_easter(p_year integer) RETURNS date
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  a integer := p_year % 19;
  b integer := p_year / 100;
  c integer := p_year % 100;
  d integer := b / 4;
  e integer := b % 4;
  f integer := (b + 8) / 25;
  g integer := (b - f + 1) / 3;
  h integer;
  i integer := c / 4;
  k integer := c % 4;
  l integer;
  m integer;
BEGIN
  h := (19 * a + b - d - g + 15) % 30;
  l := (32 + 2 * e + 2 * i - h - k) % 7;
  m := (a + 11 * h + 22 * l) / 451;
  RETURN make_date(p_year, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
END
$$;

-- The weekday whose schedule a day follows, Monday 0 to Sunday 6: Sunday on
-- a holy day that falls on a weekday, the day's own otherwise.
CREATE OR REPLACE FUNCTION public._agent_schedule_weekday(p_day date) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN extract(isodow FROM p_day) <> 7
     AND (to_char(p_day, 'MM-DD') IN ('01-01', '01-06', '08-15', '11-01', '12-25', '12-26')
          OR p_day = public._agent_easter(extract(year FROM p_day)::integer) + 1
          OR p_day = public._agent_easter(extract(year FROM p_day)::integer) + 60) THEN 6
    ELSE extract(isodow FROM p_day)::integer - 1 END
$$;

CREATE OR REPLACE FUNCTION public._agent_mass_times(p_parish text, p_day date) RETURNS text[]
LANGUAGE sql STABLE SECURITY INVOKER AS $$
  SELECT coalesce(array_agg(DISTINCT t ORDER BY t), '{}') FROM (
    SELECT btrim(s."time") AS t FROM public.mass_schedules s
     WHERE s.parish_id = p_parish AND s.is_enabled AND NOT s.is_deleted
       AND coalesce(btrim(s."time"), '') <> ''
       AND (s.valid_from IS NULL OR public._agent_local_day(s.valid_from) <= p_day)
       AND (s.valid_to IS NULL OR public._agent_local_day(s.valid_to) >= p_day)
       AND public._agent_schedule_weekday(p_day) = ANY (public._agent_weekdays(s.days_of_week))
    UNION
    SELECT btrim(m.mass_time) FROM public.masses m
     WHERE m.parish_id = p_parish AND NOT m.is_deleted AND coalesce(btrim(m.mass_time), '') <> ''
       AND public._agent_local_day(m.mass_date) = p_day) times
$$;

-- The weekday a text names, Monday 1 to Sunday 7, or none.
CREATE OR REPLACE FUNCTION public._agent_named_weekday(p_text text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT k FROM unnest(ARRAY[
    'poniedziałek|poniedzialek|monday', 'wtorek|tuesday', 'środ|srod|wednesday', 'czwartek|thursday',
    'piątek|piatek|friday', 'sobot|saturday', 'niedziel|sunday']) WITH ORDINALITY AS names(alts, k)
   WHERE lower(p_text) ~ ('(^|[^[:alpha:]])(' || alts || ')')
   ORDER BY k LIMIT 1
$$;

-- A day named in the text: a written date first (ISO, dd.mm.yyyy, "3
-- stycznia 2027", "3 January 2027", "January 3, 2027"), then "dziś",
-- "pojutrze", "jutro" and their English, then a weekday, which is the next
-- such day (the same weekday as today is a week later). None otherwise or
-- when the named day does not exist.
CREATE OR REPLACE FUNCTION public._agent_named_day(p_text text) RETURNS date
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t text := lower(p_text);
  m text[];
  mon integer;
  y integer;
  d date;
  wd integer;
BEGIN
  BEGIN
    m := regexp_match(t, '(\d{4})-(\d{1,2})-(\d{1,2})');
    IF m IS NOT NULL THEN RETURN make_date(m[1]::int, m[2]::int, m[3]::int); END IF;
    m := regexp_match(t, '(\d{1,2})\.(\d{1,2})\.(\d{4})');
    IF m IS NOT NULL THEN RETURN make_date(m[3]::int, m[2]::int, m[1]::int); END IF;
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
  IF t ~ '(^|[^[:alpha:]])(dzisiaj|dziś)($|[^[:alpha:]])' OR t ~ '\mtoday\M' THEN RETURN public._agent_today(); END IF;
  IF t ~ '\mpojutrze\M' OR t ~ 'day after tomorrow' THEN RETURN public._agent_today() + 2; END IF;
  IF t ~ '\mjutro\M' OR t ~ '\mtomorrow\M' THEN RETURN public._agent_today() + 1; END IF;
  wd := public._agent_named_weekday(t);
  IF wd IS NOT NULL THEN
    d := public._agent_today();
    RETURN d + (((wd - extract(isodow FROM d)::int) + 6) % 7) + 1;
  END IF;
  RETURN NULL;
END
$$;

-- "10:00", "godz. 10.00", "at 7:30", "o 7" (a bare hour from 6 to 21 after
-- "o"); none otherwise.
CREATE OR REPLACE FUNCTION public._agent_named_time(p_text text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
BEGIN
  m := regexp_match(lower(p_text), '(?:godz\.?|godzinie|\mo|\mat)\s*(\d{1,2})[:.](\d{2})\M');
  IF m IS NULL THEN m := regexp_match(p_text, '(?:^|[^\d.:])(\d{1,2}):(\d{2})(?:$|[^\d])'); END IF;
  IF m IS NULL THEN
    m := regexp_match(lower(p_text), '(?:^|\s)(?:o|o godz\.?|o godzinie)\s+([6-9]|1[0-9]|2[01])(?![\d:.])');
    IF m IS NOT NULL THEN m := ARRAY[m[1], '00']; END IF;
  END IF;
  IF m IS NULL OR m[1]::int > 23 OR m[2]::int > 59 THEN RETURN NULL; END IF;
  RETURN lpad(m[1], 2, '0') || ':' || m[2];
END
$$;

-- The text without the day and the hour it names, in the forms the two
-- functions above read, each with the little word that leads it in.
CREATE OR REPLACE FUNCTION public._agent_without_day_and_time(p_text text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  s text := p_text;
  lead text := '(^|\s)(?:(?:w|we|na|dnia|w dniu|on|for)\s+)?(?:(?:najbliższ[[:alpha:]]*|przyszł[[:alpha:]]*|next|this)\s+)?';
  tail text := '(?=$|[\s,.;:!?])';
  months text := '(?:stycznia|lutego|marca|kwietnia|maja|czerwca|lipca|sierpnia|września|wrzesnia|października|'
                 'pazdziernika|listopada|grudnia|january|february|march|april|may|june|july|august|september|'
                 'october|november|december)';
BEGIN
  -- Written dates, with the year first ("8.01.2027" holds what reads as an hour).
  s := regexp_replace(s, lead || '\d{4}-\d{1,2}-\d{1,2}' || tail, '\1', 'gi');
  s := regexp_replace(s, lead || '\d{1,2}\.\d{1,2}\.\d{4}' || tail, '\1', 'gi');
  s := regexp_replace(s, lead || '\d{1,2}(?:st|nd|rd|th)?\s+' || months || '(?:\s+\d{4})?' || tail, '\1', 'gi');
  s := regexp_replace(s, lead || months || '\s+\d{1,2}(?:st|nd|rd|th)?,?(?:\s+\d{4})?' || tail, '\1', 'gi');
  -- The hour, after the dates (whose digits it could read): "o godz. 18:00", "o 18.00", "at 7:30", "o 7".
  s := regexp_replace(s, '(^|\s)(?:(?:o\s+godz(?:inie|\.)?|godz\.?|o\s+godzinie|o|at)\s*)?\d{1,2}[:.]\d{2}' || tail, '\1', 'gi');
  s := regexp_replace(s, '(^|\s)(?:o|o\s+godz\.?|o\s+godzinie)\s+(?:[6-9]|1[0-9]|2[01])' || tail, '\1', 'gi');
  -- Weekdays and the days counted from today.
  s := regexp_replace(s, lead || '(?:poniedziałek|poniedzialek|wtorek|środ[aęy]|srod[aey]|czwartek|pi[aą]tek|'
                              'sobot[aęy]|niedziel[aęy]|monday|tuesday|wednesday|thursday|friday|saturday|sunday)' || tail,
                      '\1', 'gi');
  s := regexp_replace(s, '(^|\s)(?:dzisiaj|dziś|jutro|pojutrze|today|tomorrow|the day after tomorrow)' || tail, '\1', 'gi');
  RETURN btrim(regexp_replace(s, '\s{2,}', ' ', 'g'));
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
  -- A desk's sync sends the text as "content"; older rows keep it as "description".
  FOR r IN SELECT public._agent_local_day(intention_date) AS d, coalesce(btrim("time"), '') AS tm,
                  coalesce(nullif(btrim(description), ''), nullif(btrim(content), ''), '') AS what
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

-- Free Mass times of the next 7 days, or of the one day the question names.
CREATE OR REPLACE FUNCTION public._agent_free_answer(p_parish text, p_text text, p_lang text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY INVOKER AS $$
DECLARE
  named date := public._agent_named_day(p_text);
  d date;
  free text[];
  lines text := '';
  slots jsonb := '[]';
BEGIN
  IF named IS NOT NULL AND named >= public._agent_today() THEN
    free := public._agent_free_times(p_parish, named);
    IF cardinality(free) > 0 THEN
      slots := jsonb_build_array(jsonb_build_object('date', to_char(named, 'YYYY-MM-DD'), 'times', to_jsonb(free)));
    END IF;
    RETURN public._agent_reply(
      CASE WHEN cardinality(free) = 0
           THEN public._agent_say(p_lang, 'W grafiku parafii nie ma wolnej godziny Mszy w dniu ', 'The parish schedule has no free Mass time on ') ||
                public._agent_day_text(p_lang, named) || '.'
           ELSE public._agent_say(p_lang, 'Wolne godziny Mszy w dniu ', 'Free Mass times on ') ||
                public._agent_day_text(p_lang, named) || ': ' || array_to_string(free, ', ') END,
      jsonb_build_array(public._agent_nav('nav_intentions', public._agent_say(p_lang, 'Księga Intencji', 'Book of Intentions'),
                                          '/intentions', 'calendar')),
      'free_mass_times', jsonb_build_object('slots', slots));
  END IF;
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

CREATE OR REPLACE FUNCTION public._agent_free_answer(p_parish text, p_lang text) RETURNS jsonb
LANGUAGE sql STABLE SECURITY INVOKER AS $$ SELECT public._agent_free_answer(p_parish, '', p_lang) $$;

-- A command to add intentions, as before, with the intention's text read from
-- the command without the day and the hour it names.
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
  -- The intention's text: the command without its day and hour, from its
  -- opening words to the first word that starts the orderer or the offering.
  m := regexp_match(public._agent_without_day_and_time(p_text),
                    '(?:^|\s)((?:za|for|o zdrowie|w intencji|dziękczynna|in thanksgiving)\s.*)$', 'i');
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
    RETURN public._agent_free_answer(p_parish, p_text, p_lang);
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

REVOKE ALL ON FUNCTION public._agent_free_answer(text, text, text), public._agent_named_weekday(text),
  public._agent_without_day_and_time(text), public._agent_schedule_weekday(date), public._agent_easter(integer)
  FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public._agent_free_answer(text, text, text), public._agent_named_weekday(text),
  public._agent_without_day_and_time(text), public._agent_schedule_weekday(date), public._agent_easter(integer)
  TO authenticated, service_role;
