<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Tasterschnittstelle</name>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Funktion 1</source>
        <translation>Funktion 1</translation>
    </message>
    <message>
        <source>Funktion 2</source>
        <translation>Funktion 2</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Zeit langer Tastendruck</source>
        <translation>Zeit langer Tastendruck</translation>
    </message>
    <message>
        <source>Zeit Kontaktentprellung</source>
        <translation>Zeit Kontaktentprellung</translation>
    </message>
    <message>
        <source>EIN Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>EIN Wert kurzer Tastendruck (Licht/Szene)</translation>
    </message>
    <message>
        <source>AUS Wert kurzer Tastendruck (Licht/Szene)</source>
        <translation>AUS Wert kurzer Tastendruck (Licht/Szene)</translation>
    </message>
    <message>
        <source>EIN Wert langer Tastendruck (Licht/Szene)</source>
        <translation>EIN Wert langer Tastendruck (Licht/Szene)</translation>
    </message>
    <message>
        <source>AUS Wert langer Tastendruck (Licht/Szene)</source>
        <translation>AUS Wert langer Tastendruck (Licht/Szene)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_In</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Anzahl Threads</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Daten in</source>
        <translation>Daten in</translation>
    </message>
    <message>
        <source>Daten out</source>
        <translation>Daten out</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Antwort Auswertung (Reg.Exp.)</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Anzahl Threads</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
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
        <translation>Url</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Daten senden</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>Daten als Hex String</source>
        <translation>Daten als Hex String</translation>
    </message>
    <message>
        <source>Antwort Auswertung (Reg.Exp.)</source>
        <translation>Antwort Auswertung (Reg.Exp.)</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>Suche start</source>
        <translation>Suche start</translation>
    </message>
    <message>
        <source>Suche ende</source>
        <translation>Suche ende</translation>
    </message>
    <message>
        <source>Suche Anzahl</source>
        <translation>Suche Anzahl</translation>
    </message>
    <message>
        <source>Diagnose Level</source>
        <translation>Diagnose Level</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Net_API</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Anzahl Threads</source>
        <translation>Anzahl Threads</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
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
        <translation>Anzahl Threads</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Befehl</translation>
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
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Filterzeit</source>
        <translation>Filterzeit</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anhang</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation>Anzahl Werte</translation>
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
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Max. Anzahl</source>
        <translation>Max. Anzahl</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Dateierweiterung</source>
        <translation>Dateierweiterung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Kamera</source>
        <translation>ID Kamera</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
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
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Temperatur °</source>
        <translation>Temperatur °</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit %</source>
        <translation>Luftfeuchtigkeit %</translation>
    </message>
    <message>
        <source>Luftdruck hPa</source>
        <translation>Luftdruck hPa</translation>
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
        <translation>Bewölkung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Typ ID</source>
        <translation>Typ ID</translation>
    </message>
    <message>
        <source>Vorhersage Tage</source>
        <translation>Vorhersage Tage</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
