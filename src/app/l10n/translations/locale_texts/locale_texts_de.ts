<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl">
<context>
    <name>AgentModels</name>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Seelsorge</translation>
    </message>
    <message>
        <source>Jak dodać nowy akt chrztu lub ślubu?</source>
        <translation>Wie fügt man einen Tauf- oder Trauungsakt hinzu?</translation>
    </message>
    <message>
        <source>Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?</source>
        <translation>Wie funktioniert die Spotlight-Suche (⌘+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb 100% offline i synchronizacja?</source>
        <translation>Wie funktioniert der 100% Offline-Modus &amp; Sync?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować zaświadczenie A4?</source>
        <translation>Wie erstellt und druckt man eine A4-Bescheinigung?</translation>
    </message>
    <message>
        <source>Jak wykonać kopię zapasową bazy danych?</source>
        <translation>Wie erstellt man ein Datenbank-Backup?</translation>
    </message>
    <message>
        <source>Kartoteki i księgi</source>
        <translation>Kirchenbücher</translation>
    </message>
    <message>
        <source>Obsługa aplikacji</source>
        <translation>App-Hilfe</translation>
    </message>
    <message>
        <source>Ogłoszenia duszpasterskie na niedzielę</source>
        <translation>Pfarrnachrichten für den kommenden Sonntag</translation>
    </message>
    <message>
        <source>Prawo kanoniczne (KPK)</source>
        <translation>Kirchenrecht (CIC)</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>Słownik łaciny</source>
        <translation>Latein-Glossar</translation>
    </message>
    <message>
        <source>Tłumacz wpisów metrykalnych z łaciny</source>
        <translation>Kirchenbucheinträge aus dem Lateinischen</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych (kan. 874)</source>
        <translation>Kanonische Patenregeln (can. 874)</translation>
    </message>
</context>
<context>
    <name>AgentSheet</name>
    <message numerus="yes">
        <source>%n wiadomości w bieżącej rozmowie</source>
        <translation>
            <numerusform>%n Nachricht im Gespräch</numerusform>
            <numerusform>%n Nachrichten im Gespräch</numerusform>
        </translation>
    </message>
    <message>
        <source>Aktywny tryb asysty lokalnej</source>
        <translation>Aktiver lokaler Assistenzmodus</translation>
    </message>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Kanzlei-Assistent</translation>
    </message>
    <message>
        <source>Asystent Kancelarii odpowiada</source>
        <translation>Kanzlei-Assistent antwortet</translation>
    </message>
    <message>
        <source>Dyktuj polecenie głosowo</source>
        <translation>Sprachbefehl diktieren</translation>
    </message>
    <message>
        <source>Gotowy do pomocy · Prawo kanoniczne i kartoteki</source>
        <translation>Bereit zu helfen · Kanonisches Recht &amp; Register</translation>
    </message>
    <message>
        <source>Inicjalizacja modułu asystenta…</source>
        <translation>Assistentenmodul wird initialisiert…</translation>
    </message>
    <message>
        <source>KPK i Kancelaria</source>
        <translation>Kanonisches Recht &amp; Büro</translation>
    </message>
    <message>
        <source>Przetwarzanie zapytania…</source>
        <translation>Anfrage wird verarbeitet…</translation>
    </message>
    <message>
        <source>Szybkie szablony i zapytania:</source>
        <translation>Schnellvorlagen und Anfragen:</translation>
    </message>
    <message>
        <source>Słucham… Mów polecenie lub pytanie…</source>
        <translation>Ich höre zu… Bitte sprechen Sie Ihren Befehl oder Ihre Frage…</translation>
    </message>
    <message>
        <source>W czym mogę pomóc w kancelarii?</source>
        <translation>Wie kann ich Ihnen in der Kanzlei helfen?</translation>
    </message>
    <message>
        <source>Wpisz pytanie do asystenta lub podyktuj…</source>
        <translation>Frage an den Assistenten eingeben oder diktieren…</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Wybierz temat lub wpisz zapytanie poniżej</source>
        <translation>Wählen Sie ein Thema oder schreiben Sie unten Ihre Frage</translation>
    </message>
    <message>
        <source>Wyczyść rozmowę</source>
        <translation>Gespräch löschen</translation>
    </message>
    <message>
        <source>Wyślij wiadomość (Enter)</source>
        <translation>Nachricht senden (Enter)</translation>
    </message>
    <message>
        <source>Zamknij czat</source>
        <translation>Chat schließen</translation>
    </message>
    <message>
        <source>Zatrzymaj dyktowanie</source>
        <translation>Diktat beenden</translation>
    </message>
</context>
<context>
    <name>AgentTemplates</name>
    <message>
        <source>Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?</source>
        <translation>Was sind die kanonischen Voraussetzungen für Taufpaten (can. 874)?</translation>
    </message>
    <message>
        <source>Co oznacza łaciński wpis: &quot;Copulati sunt&quot; w księdze ślubów?</source>
        <translation>Lateinischen Eintrag übersetzen: &quot;Copulati sunt&quot; und Kirchenbuchstruktur erklären</translation>
    </message>
    <message>
        <source>Jak dodać nowy chrzest / ślub?</source>
        <translation>Neue Taufe / Trauung hinzufügen?</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>Wie funktioniert die globale Spotlight-Suche (Cmd+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>Wie funktioniert der Offline-Modus und die Datensynchronisation in Sarvel?</translation>
    </message>
    <message>
        <source>Jak utworzyć i przywrócić kopię zapasową bazy parafii?</source>
        <translation>Wie erstellt und stellt man ein Datenbank-Backup der Pfarrei wieder her?</translation>
    </message>
    <message>
        <source>Jak wczytać dane ze zdjęcia lub skanu księgi?</source>
        <translation>Wie importiert man Registerdaten aus einem Foto oder Scan?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?</source>
        <translation>Wie erstellt und druckt man eine offizielle Tauf- oder Trauungsurkunde?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>Wie registriert man eine neue Taufe oder Trauung in Sarvel?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?</source>
        <translation>Was sind die kanonischen Voraussetzungen für Taufpaten (can. 874)?</translation>
    </message>
    <message>
        <source>Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?</source>
        <translation>Wie erstellt und druckt man eine offizielle Tauf- oder Trauungsurkunde?</translation>
    </message>
    <message>
        <source>Kopia zapasowa i bezpieczeństwo</source>
        <translation>Backup und Sicherheit</translation>
    </message>
    <message>
        <source>Ogłoszenia na najbliższą niedzielę</source>
        <translation>Pfarrnachrichten für Sonntag</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Messintentionen öffnen</translation>
    </message>
    <message>
        <source>Otwórz intencje mszalne</source>
        <translation>Messintentionsbuch öffnen</translation>
    </message>
    <message>
        <source>Pokaż księgę chrztów</source>
        <translation>Taufbuch anzeigen</translation>
    </message>
    <message>
        <source>Praca offline i synchronizacja</source>
        <translation>Offline-Modus und Synchronisation</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Zu den Taufen gehen</translation>
    </message>
    <message>
        <source>Tłumacz: Copulati sunt</source>
        <translation>Kirchenbucheinträge aus dem Lateinischen</translation>
    </message>
    <message>
        <source>Tłumacz: Filius legitimus</source>
        <translation>Kirchenbucheinträge aus dem Lateinischen</translation>
    </message>
    <message>
        <source>Tłumacz: Sacramentis munitus</source>
        <translation>Kirchenbucheinträge aus dem Lateinischen</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia</source>
        <translation>Aus Foto / Scan einlesen</translation>
    </message>
    <message>
        <source>Wydawanie świadectwa chrztu (RODO)</source>
        <translation>A4-Ausdrucke und Bescheinigungen</translation>
    </message>
    <message>
        <source>Wydruki i świadectwa A4</source>
        <translation>A4-Ausdrucke und Bescheinigungen</translation>
    </message>
    <message>
        <source>Wymogi dla rodziców chrzestnych</source>
        <translation>Kanonische Patenregeln (can. 874)</translation>
    </message>
    <message>
        <source>Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych.</source>
        <translation>Lateinischen Eintrag übersetzen: &quot;Copulati sunt&quot; und Kirchenbuchstruktur erklären</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Spotlight-Suche ⌘+K</translation>
    </message>
</context>
<context>
    <name>FloatingAiFab</name>
    <message>
        <source>Dzień dobry! Służę pomocą w prawie kanonicznym, księgach i sprawach kancelarii.</source>
        <translation>Bereit für Kirchenrecht, Register und Kanzleiaufgaben.</translation>
    </message>
</context>
<context>
    <name>FundraisingAssistantTexts</name>
    <message>
        <source>1. Informacje o celu zbiórki</source>
        <translation>1. Angaben zum Spendenzweck</translation>
    </message>
    <message>
        <source>2. Przygotowane propozycje tekstów</source>
        <translation>2. Vorbereitete Textvorschläge</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cel zbiórki (np. Remont zabytkowych organów / dach)</source>
        <translation>Spendenzweck (z.B. Renovierung der Orgel / Dach)</translation>
    </message>
    <message>
        <source>Ciepły, duszpasterski i życzliwy</source>
        <translation>Herzlich, pastoral und wohlwollend</translation>
    </message>
    <message>
        <source>Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: %1. Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.</source>
        <translation>Liebe Gemeindemitglieder und Freunde unserer Pfarrei! Wir möchten gemeinsam ein wichtiges Werk verwirklichen: %1. Wir vertrauen darauf, dass gemeinsamer Einsatz dieses Ziel ermöglicht.</translation>
    </message>
    <message>
        <source>Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: %1. Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy podczas dzisiejszej tacy oraz w płatnościach online na %2. Bóg zapłać!</source>
        <translation>Liebe Gemeindemitglieder! Wir stehen vor der dringenden Notwendigkeit: %1. Wir danken Ihnen herzlich fur Ihre Unterstützung bei der heutigen Kollekte sowie online unter %2. Vergelt&apos;s Gott!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: %1. Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie przez internet na %2. Bóg zapłać!</source>
        <translation>Liebe Schwestern und Bruder! Wir beginnen eine neue Spendenaktion für: %1. Jede Unterstutzung stärkt unsere Pfarrgemeinde. Spenden sind in der Kirche und online unter %2 möglich. Vergelt&apos;s Gott!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki Waszemu wsparciu realizujemy cel: %1. Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!</source>
        <translation>Liebe Schwestern und Bruder! Wir danken Ihnen von Herzen fur Ihre treue Fursorge fur unsere Pfarrei. Dank Ihrer Hilfe verwirklichen wir: %1. Moge Gott Ihre Großzügigkeit vergelten. Vergelt&apos;s Gott!</translation>
    </message>
    <message>
        <source>Dziękczynny, podsumowujący owoce wsparcia</source>
        <translation>Dankbar, Zusammenfassung der Früchte der Hilfe</translation>
    </message>
    <message>
        <source>Inteligentny moduł redagowania apelu, opisu i ogłoszeń</source>
        <translation>Intelligentes Modul zum Verfassen von Aufrufen, Beschreibungen und Vermeldungen</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Zielbetrag</translation>
    </message>
    <message>
        <source>Opis zbiórki na stronę internetową</source>
        <translation>Spendenbeschreibung für die Website</translation>
    </message>
    <message>
        <source>Opisz krótko na co zbieramy fundusze...</source>
        <translation>Beschreiben Sie kurz, wofür Spenden gesammelt werden...</translation>
    </message>
    <message>
        <source>Pełny sukces zbiórki</source>
        <translation>Voller Erfolg des Spendenziels</translation>
    </message>
    <message>
        <source>Pierwsza ćwierć celu</source>
        <translation>Erstes Viertel des Ziels</translation>
    </message>
    <message>
        <source>Pilny apel o pomoc (remont / awaria)</source>
        <translation>Dringender Hilferuf (Renovierung / Notfall)</translation>
    </message>
    <message>
        <source>Proponowany tytuł (opcjonalnie)</source>
        <translation>Vorgeschlagener Titel (optional)</translation>
    </message>
    <message>
        <source>Półmetek zbiórki</source>
        <translation>Halbzeit der Spendenaktion</translation>
    </message>
    <message>
        <source>Redagowanie...</source>
        <translation>Wird verfasst...</translation>
    </message>
    <message>
        <source>Skopiowano tekst ogłoszeń!</source>
        <translation>Text der Vermeldungen kopiert!</translation>
    </message>
    <message>
        <source>Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: %1. Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.</source>
        <translation>Wir danken allen Wohltätern herzlich, die das Vorhaben %1 unterstützen. Dank Ihrer Opferbereitschaft wird dieses Werk Wirklichkeit.</translation>
    </message>
    <message>
        <source>Styl wypowiedzi duszpasterskiej</source>
        <translation>Pastoraler Sprachstil</translation>
    </message>
    <message>
        <source>Tekst na ogłoszenia z ambony</source>
        <translation>Text für Kanzelbekanntmachungen</translation>
    </message>
    <message>
        <source>Treść apelu zbiórki</source>
        <translation>Text des Spendenaufrufs</translation>
    </message>
    <message>
        <source>Uroczysta msza św. w intencji darczyńców zbiórki</source>
        <translation>Feierliche Heilige Messe fur die Spender</translation>
    </message>
    <message>
        <source>Uroczyste poświęcenie dzieła i spotkanie wspólnotowe</source>
        <translation>Feierliche Einweihung und Gemeindetreffen</translation>
    </message>
    <message>
        <source>Wieczór uwielbienia i adoracja dziękczynna</source>
        <translation>Lobpreisabend und Danksagungsanbetung</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki, aby przygotować treść.</source>
        <translation>Geben Sie den Spendenzweck ein, um den Text vorzubereiten.</translation>
    </message>
    <message>
        <source>Wspólnotowy (młodzież / Caritas / festyn)</source>
        <translation>Gemeinschaftlich (Jugend / Caritas / Fest)</translation>
    </message>
    <message>
        <source>Zastosuj treści</source>
        <translation>Inhalte übernehmen</translation>
    </message>
    <message>
        <source>Zbiórka parafialna na %1</source>
        <translation>Pfarreispende für %1</translation>
    </message>
    <message>
        <source>Zredaguj apel duszpasterski</source>
        <translation>Pastoralen Aufruf verfassen</translation>
    </message>
    <message>
        <source>Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: %1. Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.</source>
        <translation>Wir bitten herzlich um Ihre Unterstutzung für ein dringendes Vorhaben: %1. Die notwendigen Maßnahmen erfordern erhebliche Mittel. Wir laden Sie ein, dieses Vorhaben sicher online zu unterstützen.</translation>
    </message>
</context>
<context>
    <name>ImportDialogI18n</name>
    <message>
        <source>%1 / %2 rek.</source>
        <translation>%1 / %2 Datensätze</translation>
    </message>
    <message>
        <source>Akt %1: %2</source>
        <translation>Akt %1: %2</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji powtórzeń: %1</source>
        <translation>Fehler beim Aktualisieren der Duplikate: %1</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <comment>register name</comment>
        <translation>Erstkommunionen</translation>
    </message>
    <message>
        <source>Importowanie %1</source>
        <translation>Importiere %1</translation>
    </message>
    <message>
        <source>Nadpisz powtórzenia</source>
        <translation>Duplikate überschreiben</translation>
    </message>
    <message>
        <source>Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono bez zmian.</source>
        <translation>Neue Einträge (%1) wurden hinzugefügt. Bereits vorhandene Urkundennummern (%2) blieben unverändert.</translation>
    </message>
    <message>
        <source>Odczyt pliku...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message>
        <source>Operacja importu zakończona.</source>
        <translation>Importvorgang abgeschlossen.</translation>
    </message>
    <message>
        <source>Podsumowanie importu</source>
        <translation>Zusammenfassung des Imports</translation>
    </message>
    <message>
        <source>Pominięte</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Pominięte wiersze pliku:</source>
        <translation>Übersprungene Dateizeilen:</translation>
    </message>
    <message>
        <source>Pomyślnie przetworzono wszystkie rekordy (%1%).</source>
        <translation>Alle Datensätze erfolgreich verarbeitet (%1%).</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>%n bestehender Datensatz erfolgreich aktualisiert.</numerusform>
            <numerusform>%n bestehende Datensätze erfolgreich aktualisiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Proszę nie zamykać aplikacji podczas importu.</source>
        <translation>Bitte schließen Sie die Anwendung während des Imports nicht.</translation>
    </message>
    <message>
        <source>Rejestr: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>Trwa bezpieczne wprowadzanie i weryfikacja danych.</source>
        <translation>Sicheres Importieren und Prüfen der Daten.</translation>
    </message>
    <message>
        <source>Trwa finalizacja i synchronizacja...</source>
        <translation>Abschluss und Synchronisierung...</translation>
    </message>
    <message>
        <source>Wczytywanie i analiza pliku...</source>
        <translation>Datei wird eingelesen und analysiert...</translation>
    </message>
    <message>
        <source>Wpis bez numeru aktu: %1</source>
        <translation>Ein Eintrag ohne Aktennummer: %1</translation>
    </message>
    <message>
        <source>Nie wszystkie wiersze pliku zostały zaimportowane: powody są wymienione powyżej.</source>
        <translation>Nicht alle Zeilen der Datei wurden importiert: die Gründe stehen oben.</translation>
    </message>
    <message>
        <source>Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.</source>
        <translation>Alle Datensätze mit eindeutigen Urkundennummern wurden erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, aby zaktualizować je danymi z pliku.</source>
        <translation>Wählen Sie „Bestehende Daten behalten“ oder „Duplikate überschreiben“, um diese zu aktualisieren.</translation>
    </message>
    <message>
        <source>Wykryto powtórzenia (%1)</source>
        <translation>Duplikate erkannt (%1)</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>%1 von %n Datensatz gespeichert (%2%)...</numerusform>
            <numerusform>%1 von %n Datensätzen gespeichert (%2%)...</numerusform>
        </translation>
    </message>
    <message>
        <source>Zostaw obecne dane</source>
        <translation>Bestehende Daten behalten</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <comment>register name</comment>
        <translation>Firmungen</translation>
    </message>
    <message>
        <source>chrztów</source>
        <comment>register name</comment>
        <translation>Taufen</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <comment>register name</comment>
        <translation>Trauungen</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam identyfikator)</source>
        <translation>entspricht einem gelöschten Eintrag (gleiche ID)</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam numer aktu)</source>
        <translation>entspricht einem gelöschten Eintrag (gleiche Aktennummer)</translation>
    </message>
    <message>
        <source>oznaczony w pliku jako usunięty</source>
        <translation>in der Datei als gelöscht markiert</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <comment>register name</comment>
        <translation>Beerdigungen</translation>
    </message>
    <message>
        <source>rodzin</source>
        <comment>register name</comment>
        <translation>Familien</translation>
    </message>
    <message>
        <source>… i jeszcze %1</source>
        <translation>… und weitere %1</translation>
    </message>
</context>
<context>
    <name>UniversalImportHandler</name>
    <message>
        <source>Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.</source>
        <translation>Keine aktive Pfarrei. Bitte anmelden oder Pfarreikonfiguration vervollständigen.</translation>
    </message>
    <message>
        <source>Rozpoczynanie importu...</source>
        <translation>Import wird gestartet...</translation>
    </message>
    <message>
        <source>Synchronizacja w tle...</source>
        <translation>Synchronisierung im Hintergrund...</translation>
    </message>
</context>
</TS>
