<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
<context>
    <name>AgentSheet</name>
    <message numerus="yes">
        <source>%n wiadomości w bieżącej rozmowie</source>
        <translation>
            <numerusform>%n wiadomość w bieżącej rozmowie</numerusform>
            <numerusform>%n wiadomości w bieżącej rozmowie</numerusform>
            <numerusform>%n wiadomości w bieżącej rozmowie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AiInsightsEngine</name>
    <message numerus="yes">
        <source>%n osób</source>
        <translation>
            <numerusform>%n osoba</numerusform>
            <numerusform>%n osoby</numerusform>
            <numerusform>%n osób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n osób</source>
        <translation>
            <numerusform>+%n osoba</numerusform>
            <numerusform>+%n osoby</numerusform>
            <numerusform>+%n osób</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalyticsComponents</name>
    <message numerus="yes">
        <source>%n chłopców</source>
        <translation>
            <numerusform>%n chłopiec</numerusform>
            <numerusform>%n chłopców</numerusform>
            <numerusform>%n chłopców</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dziewczynek</source>
        <translation>
            <numerusform>%n dziewczynka</numerusform>
            <numerusform>%n dziewczynki</numerusform>
            <numerusform>%n dziewczynek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n konkordatowych</source>
        <translation>
            <numerusform>%n konkordatowe</numerusform>
            <numerusform>%n konkordatowe</numerusform>
            <numerusform>%n konkordatowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mieszkańców</source>
        <translation>
            <numerusform>%n mieszkaniec</numerusform>
            <numerusform>%n mieszkańców</numerusform>
            <numerusform>%n mieszkańców</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wpłat</source>
        <translation>
            <numerusform>%n wpłata</numerusform>
            <numerusform>%n wpłaty</numerusform>
            <numerusform>%n wpłat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalyticsTabs</name>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku</source>
        <translation>
            <numerusform>Suma: %n chrzest w %1 roku</numerusform>
            <numerusform>Suma: %n chrzty w %1 roku</numerusform>
            <numerusform>Suma: %n chrztów w %1 roku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku (%2, %3)</source>
        <translation>
            <numerusform>Suma: %n chrzest w %1 roku (%2, %3)</numerusform>
            <numerusform>Suma: %n chrzty w %1 roku (%2, %3)</numerusform>
            <numerusform>Suma: %n chrztów w %1 roku (%2, %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnia: %1 zł)</source>
        <translation>
            <numerusform>Suma: %n intencja (Średnia: %1 zł)</numerusform>
            <numerusform>Suma: %n intencje (Średnia: %1 zł)</numerusform>
            <numerusform>Suma: %n intencji (Średnia: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnie stypendium: %1 zł)</source>
        <translation>
            <numerusform>Suma: %n intencja (Średnie stypendium: %1 zł)</numerusform>
            <numerusform>Suma: %n intencje (Średnie stypendium: %1 zł)</numerusform>
            <numerusform>Suma: %n intencji (Średnie stypendium: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów</source>
        <translation>
            <numerusform>Suma: %n ślub</numerusform>
            <numerusform>Suma: %n śluby</numerusform>
            <numerusform>Suma: %n ślubów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów (Średnia wieku: %1 / %2 lat)</source>
        <translation>
            <numerusform>Suma: %n ślub (Średnia wieku: %1 / %2 lat)</numerusform>
            <numerusform>Suma: %n śluby (Średnia wieku: %1 / %2 lat)</numerusform>
            <numerusform>Suma: %n ślubów (Średnia wieku: %1 / %2 lat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów w %1 roku</source>
        <translation>
            <numerusform>Suma: %n ślub w %1 roku</numerusform>
            <numerusform>Suma: %n śluby w %1 roku</numerusform>
            <numerusform>Suma: %n ślubów w %1 roku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppHealth</name>
    <message numerus="yes">
        <source>Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.</source>
        <translation>
            <numerusform>Błąd synchronizacji! %n wpis nie mógł zostać wysłany.</numerusform>
            <numerusform>Błąd synchronizacji! %n wpisy nie mogły zostać wysłane.</numerusform>
            <numerusform>Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuthNotifier</name>
    <message numerus="yes">
        <source>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</source>
        <translation>
            <numerusform>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</numerusform>
            <numerusform>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</numerusform>
            <numerusform>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaptismPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaptismProviders</name>
    <message numerus="yes">
        <source>Cofnij import chrztów (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import chrztów (%n rekord)</numerusform>
            <numerusform>Cofnij import chrztów (%n rekordy)</numerusform>
            <numerusform>Cofnij import chrztów (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaptismsListPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów chrztu do księgi.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n akt chrztu do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n akty chrztu do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n aktów chrztu do księgi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchOcrReviewDialog</name>
    <message numerus="yes">
        <source>Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</source>
        <translation>
            <numerusform>Odczytano %n osobę ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</numerusform>
            <numerusform>Odczytano %n osoby ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</numerusform>
            <numerusform>Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</source>
        <translation>
            <numerusform>Odczytana pozycja (%n) nie zostanie zapisana w księdze.</numerusform>
            <numerusform>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</numerusform>
            <numerusform>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulkFormulaDialog</name>
    <message numerus="yes">
        <source>Zastosuj do %n zaznaczonych pozycji</source>
        <translation>
            <numerusform>Zastosuj do %n zaznaczonej pozycji</numerusform>
            <numerusform>Zastosuj do %n zaznaczonych pozycji</numerusform>
            <numerusform>Zastosuj do %n zaznaczonych pozycji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfirmationListProviders</name>
    <message numerus="yes">
        <source>Cofnij import bierzmowań (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import bierzmowań (%n rekord)</numerusform>
            <numerusform>Cofnij import bierzmowań (%n rekordy)</numerusform>
            <numerusform>Cofnij import bierzmowań (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfirmationsListPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów bierzmowania do księgi.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n akt bierzmowania do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n akty bierzmowania do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n aktów bierzmowania do księgi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSections</name>
    <message numerus="yes">
        <source>%n wpisów</source>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FamiliesListPage</name>
    <message numerus="yes">
        <source>Nie udało się zapisać %n rodzin ze skanu.</source>
        <translation>
            <numerusform>Nie udało się zapisać %n rodziny ze skanu.</numerusform>
            <numerusform>Nie udało się zapisać %n rodzin ze skanu.</numerusform>
            <numerusform>Nie udało się zapisać %n rodzin ze skanu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n rodzin do kartoteki.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n rodzinę do kartoteki.</numerusform>
            <numerusform>Pomyślnie dodano %n rodziny do kartoteki.</numerusform>
            <numerusform>Pomyślnie dodano %n rodzin do kartoteki.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FamilyEditDialog</name>
    <message numerus="yes">
        <source>%n osób).</source>
        <translation>
            <numerusform>%n osoba).</numerusform>
            <numerusform>%n osoby).</numerusform>
            <numerusform>%n osób).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FamilyProviders</name>
    <message numerus="yes">
        <source>Cofnij import rodzin (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import rodzin (%n rekord)</numerusform>
            <numerusform>Cofnij import rodzin (%n rekordy)</numerusform>
            <numerusform>Cofnij import rodzin (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n bierzmowań do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n bierzmowanie do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n bierzmowania do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n bierzmowań do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n chrztów do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n chrzest do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n chrzty do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n chrztów do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n intencji do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n intencję do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n intencje do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n intencji do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n małżeństw do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n małżeństwo do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n małżeństwa do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n małżeństw do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n pogrzebów do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n pogrzeb do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n pogrzeby do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n pogrzebów do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n rodzin do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n rodzinę do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n rodziny do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n rodzin do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n wpisów I Komunii do: %1</source>
        <translation>
            <numerusform>Pomyślnie wyeksportowano %n wpis I Komunii do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n wpisy I Komunii do: %1</numerusform>
            <numerusform>Pomyślnie wyeksportowano %n wpisów I Komunii do: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldMergeReport</name>
    <message numerus="yes">
        <source>%n</source>
        <comment>filled fields, %1 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pól</source>
        <comment>corrected fields, %2 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n pole</numerusform>
            <numerusform>%n pola</numerusform>
            <numerusform>%n pól</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pole.</numerusform>
            <numerusform>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pola.</numerusform>
            <numerusform>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>Pozostawiono bez zmian: %n pole.</numerusform>
            <numerusform>Pozostawiono bez zmian: %n pola.</numerusform>
            <numerusform>Pozostawiono bez zmian: %n pól.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚡ Poprawiono %n pól z dyktowania.</source>
        <translation>
            <numerusform>⚡ Poprawiono %n pole z dyktowania.</numerusform>
            <numerusform>⚡ Poprawiono %n pola z dyktowania.</numerusform>
            <numerusform>⚡ Poprawiono %n pól z dyktowania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚡ Uzupełniono %n z dyktowania.</source>
        <translation>
            <numerusform>⚡ Uzupełniono %n z dyktowania.</numerusform>
            <numerusform>⚡ Uzupełniono %n z dyktowania.</numerusform>
            <numerusform>⚡ Uzupełniono %n z dyktowania.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstCommunionListProviders</name>
    <message numerus="yes">
        <source>Cofnij import I Komunii (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import I Komunii (%n rekord)</numerusform>
            <numerusform>Cofnij import I Komunii (%n rekordy)</numerusform>
            <numerusform>Cofnij import I Komunii (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstCommunionsListPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n osób ze zdjęcia.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n osobę ze zdjęcia.</numerusform>
            <numerusform>Pomyślnie dodano %n osoby ze zdjęcia.</numerusform>
            <numerusform>Pomyślnie dodano %n osób ze zdjęcia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FuneralPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FuneralProviders</name>
    <message numerus="yes">
        <source>Cofnij import pogrzebów (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import pogrzebów (%n rekord)</numerusform>
            <numerusform>Cofnij import pogrzebów (%n rekordy)</numerusform>
            <numerusform>Cofnij import pogrzebów (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FuneralsListPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów zgonu do księgi.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n akt zgonu do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n akty zgonu do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n aktów zgonu do księgi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GregorianSeriesWizardDialog</name>
    <message numerus="yes">
        <source>%n kolizji</source>
        <translation>
            <numerusform>%n kolizja</numerusform>
            <numerusform>%n kolizje</numerusform>
            <numerusform>%n kolizji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pozostało %n kolizji wymagających ręcznej zmiany godziny</source>
        <translation>
            <numerusform>Pozostała %n kolizja wymagająca ręcznej zmiany godziny</numerusform>
            <numerusform>Pozostały %n kolizje wymagające ręcznej zmiany godziny</numerusform>
            <numerusform>Pozostało %n kolizji wymagających ręcznej zmiany godziny</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialogI18n</name>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>Pomyślnie zaktualizowano %n istniejący rekord.</numerusform>
            <numerusform>Pomyślnie zaktualizowano %n istniejące rekordy.</numerusform>
            <numerusform>Pomyślnie zaktualizowano %n istniejących rekordów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>Zapisano %1 z %n rekordu (%2%)...</numerusform>
            <numerusform>Zapisano %1 z %n rekordów (%2%)...</numerusform>
            <numerusform>Zapisano %1 z %n rekordów (%2%)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IntentionCalendarState</name>
    <message numerus="yes">
        <source>Cofnij import intencji (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import intencji (%n rekord)</numerusform>
            <numerusform>Cofnij import intencji (%n rekordy)</numerusform>
            <numerusform>Cofnij import intencji (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IntentionsCalendarPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n intencji mszalnych ze skanu.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n intencję mszalną ze skanu.</numerusform>
            <numerusform>Pomyślnie dodano %n intencje mszalne ze skanu.</numerusform>
            <numerusform>Pomyślnie dodano %n intencji mszalnych ze skanu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalAssistantEngine</name>
    <message numerus="yes">
        <source>### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)

</source>
        <translation>
            <numerusform>### ✍️ Rejestracja Intencji Mszalnych (%n msza św. · %1 %2 / intencja)

</numerusform>
            <numerusform>### ✍️ Rejestracja Intencji Mszalnych (%n msze św. · %1 %2 / intencja)

</numerusform>
            <numerusform>### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)

</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel

</source>
        <translation>
            <numerusform>### 📝 Przygotowano do zapisu %n intencję mszalną w systemie Sarvel

</numerusform>
            <numerusform>### 📝 Przygotowano do zapisu %n intencje mszalne w systemie Sarvel

</numerusform>
            <numerusform>### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel

</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n intencji za zmarłych z rodziny</source>
        <translation>
            <numerusform>%n intencja za zmarłych z rodziny</numerusform>
            <numerusform>%n intencje za zmarłych z rodziny</numerusform>
            <numerusform>%n intencji za zmarłych z rodziny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</source>
        <translation>
            <numerusform>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnej** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</numerusform>
            <numerusform>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</numerusform>
            <numerusform>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</source>
        <translation>
            <numerusform>Wszystkie intencje (%n): Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</numerusform>
            <numerusform>Wszystkie %n intencje: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</numerusform>
            <numerusform>Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zapisz %n intencji w księdze</source>
        <translation>
            <numerusform>Zapisz %n intencję w księdze</numerusform>
            <numerusform>Zapisz %n intencje w księdze</numerusform>
            <numerusform>Zapisz %n intencji w księdze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarketingCampaignsTab</name>
    <message numerus="yes">
        <source>Temat: &quot;%1&quot; • Do %n odbiorców</source>
        <translation>
            <numerusform>Temat: &quot;%1&quot; • Do %n odbiorcy</numerusform>
            <numerusform>Temat: &quot;%1&quot; • Do %n odbiorców</numerusform>
            <numerusform>Temat: &quot;%1&quot; • Do %n odbiorców</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarriageProviders</name>
    <message numerus="yes">
        <source>Cofnij import małżeństw (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import małżeństw (%n rekord)</numerusform>
            <numerusform>Cofnij import małżeństw (%n rekordy)</numerusform>
            <numerusform>Cofnij import małżeństw (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarriagesListPage</name>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów małżeństwa do księgi.</source>
        <translation>
            <numerusform>Pomyślnie dodano %n akt małżeństwa do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n akty małżeństwa do księgi.</numerusform>
            <numerusform>Pomyślnie dodano %n aktów małżeństwa do księgi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarriagesPrintScope</name>
    <message numerus="yes">
        <source>Tylko aktualnie widoczne pozycje (%n rekordów)</source>
        <translation>
            <numerusform>Tylko aktualnie widoczne pozycje (%n rekord)</numerusform>
            <numerusform>Tylko aktualnie widoczne pozycje (%n rekordy)</numerusform>
            <numerusform>Tylko aktualnie widoczne pozycje (%n rekordów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie akty małżeństwa (%n rekordów)</source>
        <translation>
            <numerusform>Wszystkie akty małżeństwa (%n rekord)</numerusform>
            <numerusform>Wszystkie akty małżeństwa (%n rekordy)</numerusform>
            <numerusform>Wszystkie akty małżeństwa (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OfferingsPage</name>
    <message numerus="yes">
        <source>Cofnij import ofiar (%n rekordów)</source>
        <translation>
            <numerusform>Cofnij import ofiar (%n rekord)</numerusform>
            <numerusform>Cofnij import ofiar (%n rekordy)</numerusform>
            <numerusform>Cofnij import ofiar (%n rekordów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParishWebsiteSyncCard</name>
    <message numerus="yes">
        <source>%n transakcji</source>
        <translation>
            <numerusform>%n transakcja</numerusform>
            <numerusform>%n transakcje</numerusform>
            <numerusform>%n transakcji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ParishionerDashboardPage</name>
    <message numerus="yes">
        <source>%n osób modli się</source>
        <translation>
            <numerusform>%n osoba modli się</numerusform>
            <numerusform>%n osoby modlą się</numerusform>
            <numerusform>%n osób modli się</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordScanService</name>
    <message numerus="yes">
        <source>Wykryto: %n aktów</source>
        <translation>
            <numerusform>Wykryto: %n akt</numerusform>
            <numerusform>Wykryto: %n akty</numerusform>
            <numerusform>Wykryto: %n aktów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegisterBookPreviews</name>
    <message numerus="yes">
        <source>Lista %n bierzmowanych</source>
        <translation>
            <numerusform>Lista %n bierzmowanego</numerusform>
            <numerusform>Lista %n bierzmowanych</numerusform>
            <numerusform>Lista %n bierzmowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n chrztów</source>
        <translation>
            <numerusform>Lista %n chrztu</numerusform>
            <numerusform>Lista %n chrztów</numerusform>
            <numerusform>Lista %n chrztów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n małżeństw</source>
        <translation>
            <numerusform>Lista %n małżeństwa</numerusform>
            <numerusform>Lista %n małżeństw</numerusform>
            <numerusform>Lista %n małżeństw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n pogrzebów</source>
        <translation>
            <numerusform>Lista %n pogrzebu</numerusform>
            <numerusform>Lista %n pogrzebów</numerusform>
            <numerusform>Lista %n pogrzebów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegisterListPage</name>
    <message numerus="yes">
        <source>Czy na pewno chcesz usunąć %n rekordów?</source>
        <translation>
            <numerusform>Czy na pewno chcesz usunąć %n rekord?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %n rekordy?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %n rekordów?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n rekordów.</source>
        <translation>
            <numerusform>Usunięto %n rekord.</numerusform>
            <numerusform>Usunięto %n rekordy.</numerusform>
            <numerusform>Usunięto %n rekordów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanCard</name>
    <message numerus="yes">
        <source>Odczytano %n pozycji z tego skanu.</source>
        <translation>
            <numerusform>Odczytano %n pozycję z tego skanu.</numerusform>
            <numerusform>Odczytano %n pozycje z tego skanu.</numerusform>
            <numerusform>Odczytano %n pozycji z tego skanu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionIdleMonitor</name>
    <message numerus="yes">
        <source>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</source>
        <translation>
            <numerusform>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</numerusform>
            <numerusform>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</numerusform>
            <numerusform>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</numerusform>
        </translation>
    </message>
</context>
</TS>
