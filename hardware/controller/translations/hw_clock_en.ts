<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Clock</name>
    <message>
        <source>Uhren</source>
        <translation>Clocks</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neue Uhr</source>
        <translation>New clock</translation>
    </message>
    <message>
        <source>Neue Schaltzeit</source>
        <translation>New switching time</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Variable Umschaltung Gruppe (optional):</source>
        <translation>Group switch variable (optional):</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Variable Wert senden:</source>
        <translation>Variable that receives the value:</translation>
    </message>
    <message>
        <source>Variable Uhr Sperre (optional):</source>
        <translation>Clock lock variable (optional):</translation>
    </message>
    <message>
        <source>Sperre Invertieren</source>
        <translation>Invert lock</translation>
    </message>
    <message>
        <source>Gruppierung</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Immer aktiv</source>
        <translation>Always active</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Abwesend</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Wochenende</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>Urlaub</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Wochenuhr</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Szene starten (optional):</source>
        <translation>Start scene (optional):</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Jahr verwenden</source>
        <translation>Use year</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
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
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>New name</translation>
    </message>
    <message>
        <source>Kein &apos;;&apos; im Namen.</source>
        <translation>No &apos;;&apos; in the name.</translation>
    </message>
</context>
</TS>
