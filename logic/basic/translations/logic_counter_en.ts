<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Counter_Avr_Gleitend</name>
    <message>
        <source>Durchschnitt OK</source>
        <translation>Average OK</translation>
    </message>
    <message>
        <source>Durchschnitt aktuell</source>
        <translation>Current average</translation>
    </message>
    <message>
        <source>Durchschnitt gesamt</source>
        <translation>Total average</translation>
    </message>
    <message>
        <source>Messwerte Anzahl</source>
        <translation>Number of samples</translation>
    </message>
    <message>
        <source>Messwerte Zeit</source>
        <translation>Sample time</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_CSV</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Email Adresse</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Email Betreff</source>
        <translation>Email subject</translation>
    </message>
    <message>
        <source>Email Senden</source>
        <translation>Send email</translation>
    </message>
    <message>
        <source>Email Text</source>
        <translation>Email text</translation>
    </message>
    <message>
        <source>Email Wartezeit</source>
        <translation>Email waiting time</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kommazeichen</source>
        <translation>Decimal sign</translation>
    </message>
    <message>
        <source>Max. Anzahl Rotation</source>
        <translation>Max. number of rotations</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Spaltenüberschriften
(Trennzeichen=&quot;;&quot;)</source>
        <translation>Column headings
(separator=&quot;;&quot;)</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zahlenformat</source>
        <translation>Number format</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Impuls</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Any edge</translation>
    </message>
    <message>
        <source>Inkrement</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_KWH</name>
    <message>
        <source>Leistung P</source>
        <translation>Power P</translation>
    </message>
    <message>
        <source>Leistung in kWh</source>
        <translation>Energy in kWh</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_STWMJ</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Jahr aktuell</source>
        <translation>Current year</translation>
    </message>
    <message>
        <source>Jahr vorher</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Monat aktuell</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Monat vorher</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stunde aktuell</source>
        <translation>Current hour</translation>
    </message>
    <message>
        <source>Stunde vorher</source>
        <translation>Previous hour</translation>
    </message>
    <message>
        <source>Tag aktuell</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Tag vorher</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Woche aktuell</source>
        <translation>Current week</translation>
    </message>
    <message>
        <source>Woche vorher</source>
        <translation>Previous week</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_UpDown</name>
    <message>
        <source>Ab</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Auto Reset größer Maximum</source>
        <translation>Auto reset above maximum</translation>
    </message>
    <message>
        <source>Auto Reset kleiner Minimum</source>
        <translation>Auto reset below minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum erreicht</source>
        <translation>Maximum reached</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum erreicht</source>
        <translation>Minimum reached</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Wert aktuell</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Wert nach Reset</source>
        <translation>Value after reset</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Counter_Uptime</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zählerstand aktuell</source>
        <translation>Current count</translation>
    </message>
    <message>
        <source>Zählerstand gesamt</source>
        <translation>Total count</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Math_Sun</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Aufgang/Untergang</source>
        <translation>Sunrise/sunset</translation>
    </message>
    <message>
        <source>Ausgang Aufgang</source>
        <translation>Output at sunrise</translation>
    </message>
    <message>
        <source>Ausgang Untergang</source>
        <translation>Output at sunset</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Offset Aufgang</source>
        <translation>Sunrise offset</translation>
    </message>
    <message>
        <source>Offset Untergang</source>
        <translation>Sunset offset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zeit Aufgang h</source>
        <translation>Sunrise time h</translation>
    </message>
    <message>
        <source>Zeit Aufgang m</source>
        <translation>Sunrise time m</translation>
    </message>
    <message>
        <source>Zeit Untergang h</source>
        <translation>Sunset time h</translation>
    </message>
    <message>
        <source>Zeit Untergang m</source>
        <translation>Sunset time m</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Time zone (1=AUT)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_TgmCheck</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Timer_Timeserver</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
