<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Tasterschnittstelle</name>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Funktion 1</source>
        <translation>Function 1</translation>
    </message>
    <message>
        <source>Funktion 2</source>
        <translation>Function 2</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Zeit langer Tastendruck</source>
        <translation>Long press time</translation>
    </message>
    <message>
        <source>Zeit Kontaktentprellung</source>
        <translation>Contact debounce time</translation>
    </message>
    <message>
        <source>EIN Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>ON value short press (light/scene)</translation>
    </message>
    <message>
        <source>AUS Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>OFF value short press (light/scene)</translation>
    </message>
    <message>
        <source>EIN Wert langer Tastendruck (Licht/Szene)</source>
        <translation>ON value long press (light/scene)</translation>
    </message>
    <message>
        <source>AUS Wert langer Tastendruck (Licht/Szene)</source>
        <translation>OFF value long press (light/scene)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_In</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Thread count</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Daten in</source>
        <translation>Data in</translation>
    </message>
    <message>
        <source>Daten out</source>
        <translation>Data out</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Response evaluation (reg. exp.)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_Out</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Thread count</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Daten senden</source>
        <translation>Data to send</translation>
    </message>
    <message>
        <source>Daten als Hex String</source>
        <translation>Data as hex string</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Response evaluation (reg. exp.)</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Wait time</translation>
    </message>
    <message>
        <source>Suche start</source>
        <translation>Search start</translation>
    </message>
    <message>
        <source>Suche ende</source>
        <translation>Search end</translation>
    </message>
    <message>
        <source>Suche Anzahl</source>
        <translation>Search count</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Diagnostic level</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_API</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Thread count</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_Wol</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Cmd</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Thread count</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Mail</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Filterzeit</source>
        <translation>Filter time</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anhang</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Value count</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_IP_Cam_Snapshot</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Max. Anzahl</source>
        <translation>Max. count</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Dateierweiterung</source>
        <translation>File extension</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Kamera</source>
        <translation>Camera ID</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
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
    <name>CZT_Logic_Control_Open_Weather</name>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Temperatur °</source>
        <translation>Temperature °</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit %</source>
        <translation>Humidity %</translation>
    </message>
    <message>
        <source>Luftdruck hPa</source>
        <translation>Air pressure hPa</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Wind m/s</translation>
    </message>
    <message>
        <source>Wind km/h</source>
        <translation>Wind km/h</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Typ ID</source>
        <translation>Type ID</translation>
    </message>
    <message>
        <source>Vorhersage Tage</source>
        <translation>Forecast days</translation>
    </message>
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
