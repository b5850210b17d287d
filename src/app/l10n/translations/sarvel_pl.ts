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
</TS>
