<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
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
    <name>ImportDialogI18n</name>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>Zapisano %1 z %n rekordu (%2%)...</numerusform>
            <numerusform>Zapisano %1 z %n rekordów (%2%)...</numerusform>
            <numerusform>Zapisano %1 z %n rekordów (%2%)...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>Pomyślnie zaktualizowano %n istniejący rekord.</numerusform>
            <numerusform>Pomyślnie zaktualizowano %n istniejące rekordy.</numerusform>
            <numerusform>Pomyślnie zaktualizowano %n istniejących rekordów.</numerusform>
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
    <name>RecordScanService</name>
    <message numerus="yes">
        <source>%n aktów</source>
        <translation>
            <numerusform>%n akt</numerusform>
            <numerusform>%n akty</numerusform>
            <numerusform>%n aktów</numerusform>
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
</TS>
