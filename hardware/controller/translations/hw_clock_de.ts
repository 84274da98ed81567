<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Clock</name>
    <message>
        <source>Uhren</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neue Uhr</source>
        <translation>Neue Uhr</translation>
    </message>
    <message>
        <source>Neue Schaltzeit</source>
        <translation>Neue Schaltzeit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Variable Umschaltung Gruppe (optional):</source>
        <translation>Variable Umschaltung Gruppe (optional):</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Variable Wert senden:</source>
        <translation>Variable Wert senden:</translation>
    </message>
    <message>
        <source>Variable Uhr Sperre (optional):</source>
        <translation>Variable Uhr Sperre (optional):</translation>
    </message>
    <message>
        <source>Sperre Invertieren</source>
        <translation>Sperre Invertieren</translation>
    </message>
    <message>
        <source>Gruppierung</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Immer aktiv</source>
        <translation>Immer aktiv</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Abwesend</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Wochenende</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Urlaub</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Wochenuhr</source>
        <translation>Wochenuhr</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Szene starten (optional):</source>
        <translation>Szene starten (optional):</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Jahr verwenden</source>
        <translation>Jahr verwenden</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Clock_Edit_Status</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Neuer Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Kein &apos;;&apos; im Namen.</source>
        <translation>Kein &apos;;&apos; im Namen.</translation>
    </message>
</context>
</TS>
