<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>QMainWindow</name>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>ODER</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Excl.ODER</source>
        <translation>Excl.ODER</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Zuw. 1-1</source>
        <translation>Zuw. 1-1</translation>
    </message>
    <message>
        <source>Zuw. 1-N</source>
        <translation>Zuw. 1-N</translation>
    </message>
    <message>
        <source>E-Wahlsch.</source>
        <translation>E-Wahlsch.</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Hand/Auto</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Set/Reset</translation>
    </message>
    <message>
        <source>A-Wahlsch.</source>
        <translation>A-Wahlsch.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Un-Pack</source>
        <translation>Un-Pack</translation>
    </message>
    <message>
        <source>Telegramm-Eingang</source>
        <translation>Telegramm-Eingang</translation>
    </message>
    <message>
        <source>Telegramm-Ausgang</source>
        <translation>Telegramm-Ausgang</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Trennwand</translation>
    </message>
    <message>
        <source>Wert/Stufe</source>
        <translation>Wert/Stufe</translation>
    </message>
    <message>
        <source>Szene start Trigger</source>
        <translation>Szene start Trigger</translation>
    </message>
    <message>
        <source>Szene start</source>
        <translation>Szene start</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Einschaltv. TON</source>
        <translation>Einschaltv. TON</translation>
    </message>
    <message>
        <source>Ausschaltv. TOF</source>
        <translation>Ausschaltv. TOF</translation>
    </message>
    <message>
        <source>Puls TPULS</source>
        <translation>Puls TPULS</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Zeit/Datum Puls</source>
        <translation>Zeit/Datum Puls</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>TGM Überwachung</source>
        <translation>TGM Überwachung</translation>
    </message>
    <message>
        <source>TGM zyklisch lesen</source>
        <translation>TGM zyklisch lesen</translation>
    </message>
    <message>
        <source>Kontaktentprellung</source>
        <translation>Kontaktentprellung</translation>
    </message>
    <message>
        <source>Zeit Server</source>
        <translation>Zeit Server</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Treppenhaus</translation>
    </message>
    <message>
        <source>Zeit Client</source>
        <translation>Zeit Client</translation>
    </message>
    <message>
        <source>TGM zyklisch senden</source>
        <translation>TGM zyklisch senden</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Wenn</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Absolutwert</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Sonnenstand</source>
        <translation>Sonnenstand</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Potenzieren</source>
        <translation>Potenzieren</translation>
    </message>
    <message>
        <source>n-te Wurzel</source>
        <translation>n-te Wurzel</translation>
    </message>
    <message>
        <source>Modulo(Div.Rest)</source>
        <translation>Modulo(Div.Rest)</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Zeitstempel als Datum</source>
        <translation>Zeitstempel als Datum</translation>
    </message>
    <message>
        <source>Datum als Zeitstempel</source>
        <translation>Datum als Zeitstempel</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Netzwerk Eingang</source>
        <translation>Netzwerk Eingang</translation>
    </message>
    <message>
        <source>Netzwerk Ausgang</source>
        <translation>Netzwerk Ausgang</translation>
    </message>
    <message>
        <source>Wake on LAN</source>
        <translation>Wake on LAN</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>E-Key</source>
        <translation>E-Key</translation>
    </message>
    <message>
        <source>Kostal Wechselr.</source>
        <translation>Kostal Wechselr.</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>Rollo digital</source>
        <translation>Rollo digital</translation>
    </message>
    <message>
        <source>Raffstore digital</source>
        <translation>Raffstore digital</translation>
    </message>
    <message>
        <source>Alarm Jablotron</source>
        <translation>Alarm Jablotron</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Hausstatus HMLO</source>
        <translation>Hausstatus HMLO</translation>
    </message>
    <message>
        <source>Hausstatus BWM</source>
        <translation>Hausstatus BWM</translation>
    </message>
    <message>
        <source>Sentiotec Sauna</source>
        <translation>Sentiotec Sauna</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Alarmanzeige</translation>
    </message>
    <message>
        <source>Alarm ABI (experimentell)</source>
        <translation>Alarm ABI (experimentell)</translation>
    </message>
    <message>
        <source>Hausstatus Rollo</source>
        <translation>Hausstatus Rollo</translation>
    </message>
    <message>
        <source>Hausstatus Raumregler</source>
        <translation>Hausstatus Raumregler</translation>
    </message>
    <message>
        <source>Hausstatus Beschattung</source>
        <translation>Hausstatus Beschattung</translation>
    </message>
    <message>
        <source>Hausstatus Dimmer</source>
        <translation>Hausstatus Dimmer</translation>
    </message>
    <message>
        <source>Hausstatus Szene Gruppe</source>
        <translation>Hausstatus Szene Gruppe</translation>
    </message>
    <message>
        <source>Hausstatus WS Sich.</source>
        <translation>Hausstatus WS Sich.</translation>
    </message>
    <message>
        <source>Hausstatus WS Anz.</source>
        <translation>Hausstatus WS Anz.</translation>
    </message>
    <message>
        <source>Hausstatus Szene Einzel</source>
        <translation>Hausstatus Szene Einzel</translation>
    </message>
    <message>
        <source>Hausstatus Codeschalter</source>
        <translation>Hausstatus Codeschalter</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion S/US</source>
        <translation>Hausstatus Codes. Aktion S/US</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion einfach</source>
        <translation>Hausstatus Codes. Aktion einfach</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion E/A</source>
        <translation>Hausstatus Codes. Aktion E/A</translation>
    </message>
    <message>
        <source>Hausstatus RGBW (experimentell)</source>
        <translation>Hausstatus RGBW (experimentell)</translation>
    </message>
    <message>
        <source>Hausstatus RGBW Sequenz (experimentell)</source>
        <translation>Hausstatus RGBW Sequenz (experimentell)</translation>
    </message>
    <message>
        <source>Hausstatus Anwesenheit Sim. (experimentell)</source>
        <translation>Hausstatus Anwesenheit Sim. (experimentell)</translation>
    </message>
    <message>
        <source>Unterprogramm Aufruf</source>
        <translation>Unterprogramm Aufruf</translation>
    </message>
    <message>
        <source>Unterprogramm Eingänge</source>
        <translation>Unterprogramm Eingänge</translation>
    </message>
    <message>
        <source>Unterprogramm Ausgänge</source>
        <translation>Unterprogramm Ausgänge</translation>
    </message>
    <message>
        <source>Meldeanlage Melder</source>
        <translation>Meldeanlage Melder</translation>
    </message>
    <message>
        <source>Meldeanlage Bereich</source>
        <translation>Meldeanlage Bereich</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale innen/außen</source>
        <translation>Meldeanlage Zentrale innen/außen</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale Einfach</source>
        <translation>Meldeanlage Zentrale Einfach</translation>
    </message>
    <message>
        <source>Zweipunktregler 1</source>
        <translation>Zweipunktregler 1</translation>
    </message>
    <message>
        <source>Zweipunktregler 2</source>
        <translation>Zweipunktregler 2</translation>
    </message>
    <message>
        <source>PID Regler</source>
        <translation>PID Regler</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Raumregler</translation>
    </message>
    <message>
        <source>Heizkurve</source>
        <translation>Heizkurve</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Mischer einfach</source>
        <translation>Mischer einfach</translation>
    </message>
    <message>
        <source>Dreipunktregler</source>
        <translation>Dreipunktregler</translation>
    </message>
    <message>
        <source>Mischer manuell</source>
        <translation>Mischer manuell</translation>
    </message>
    <message>
        <source>Raumbediengerät</source>
        <translation>Raumbediengerät</translation>
    </message>
    <message>
        <source>HZ/KÜ Umschaltung</source>
        <translation>HZ/KÜ Umschaltung</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Heizkreis</translation>
    </message>
    <message>
        <source>Mischer RL begrenzt</source>
        <translation>Mischer RL begrenzt</translation>
    </message>
    <message>
        <source>Heiz-Kühlkurve</source>
        <translation>Heiz-Kühlkurve</translation>
    </message>
    <message>
        <source>Mischer Rollo Akt.</source>
        <translation>Mischer Rollo Akt.</translation>
    </message>
    <message>
        <source>Schema 00 Pufferaldung</source>
        <translation>Schema 00 Pufferaldung</translation>
    </message>
    <message>
        <source>Schema 01 Solar 1</source>
        <translation>Schema 01 Solar 1</translation>
    </message>
    <message>
        <source>Schema 02 Solar 2</source>
        <translation>Schema 02 Solar 2</translation>
    </message>
    <message>
        <source>Schema 03 Solar 3</source>
        <translation>Schema 03 Solar 3</translation>
    </message>
    <message>
        <source>Schema 04 Solar 4</source>
        <translation>Schema 04 Solar 4</translation>
    </message>
    <message>
        <source>WS System Zentrale</source>
        <translation>WS System Zentrale</translation>
    </message>
    <message>
        <source>WS System Modul</source>
        <translation>WS System Modul</translation>
    </message>
    <message>
        <source>Schema 100 Rückspülventil</source>
        <translation>Schema 100 Rückspülventil</translation>
    </message>
    <message>
        <source>Schema 101 Wärmeerzeuger+Boiler</source>
        <translation>Schema 101 Wärmeerzeuger+Boiler</translation>
    </message>
    <message>
        <source>Schema 102 Beregnung einfach</source>
        <translation>Schema 102 Beregnung einfach</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>STWMJ</source>
        <translation>STWMJ</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Einschaltzeit</translation>
    </message>
    <message>
        <source>Durchschn.Gleitend</source>
        <translation>Durchschn.Gleitend</translation>
    </message>
    <message>
        <source>Auf/Ab</source>
        <translation>Auf/Ab</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>PV Heizstab</source>
        <translation>PV Heizstab</translation>
    </message>
    <message>
        <source>PV Lastzuschaltung</source>
        <translation>PV Lastzuschaltung</translation>
    </message>
    <message>
        <source>BWM Einfach</source>
        <translation>BWM Einfach</translation>
    </message>
    <message>
        <source>Druckv. Zusch.</source>
        <translation>Druckv. Zusch.</translation>
    </message>
    <message>
        <source>Licht/Helligk.</source>
        <translation>Licht/Helligk.</translation>
    </message>
    <message>
        <source>Beschattung einfach</source>
        <translation>Beschattung einfach</translation>
    </message>
    <message>
        <source>Konstantlicht</source>
        <translation>Konstantlicht</translation>
    </message>
    <message>
        <source>PV Laufzeit (experimentell)</source>
        <translation>PV Laufzeit (experimentell)</translation>
    </message>
    <message>
        <source>Netzwerk API</source>
        <translation>Netzwerk API</translation>
    </message>
    <message>
        <source>E-Key Aktion einfach</source>
        <translation>E-Key Aktion einfach</translation>
    </message>
    <message>
        <source>IP Kam. Snapshot</source>
        <translation>IP Kam. Snapshot</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Online Wetter (experimentell)</translation>
    </message>
    <message>
        <source>Fronius Wechselr. (experimentell)</source>
        <translation>Fronius Wechselr. (experimentell)</translation>
    </message>
    <message>
        <source>KEBA Ladestation (experimentell)</source>
        <translation>KEBA Ladestation (experimentell)</translation>
    </message>
    <message>
        <source>JSON API</source>
        <translation>JSON API</translation>
    </message>
    <message>
        <source>TGM lesen Trigger</source>
        <translation>TGM lesen Trigger</translation>
    </message>
    <message>
        <source>Rollo KNX</source>
        <translation>Rollo KNX</translation>
    </message>
    <message>
        <source>Raffstore KNX</source>
        <translation>Raffstore KNX</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Deaktiviert</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Logik noch nicht implementiert</source>
        <translation>Logik noch nicht implementiert</translation>
    </message>
    <message>
        <source>das ist ein Platzhalter</source>
        <translation>das ist ein Platzhalter</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</translation>
    </message>
    <message>
        <source>Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!</source>
        <translation>Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!</translation>
    </message>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Nur möglich wenn Play ausgeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Main_Form</name>
    <message>
        <source>Logikeditor</source>
        <translation>Logikeditor</translation>
    </message>
    <message>
        <source>Neue Seite hinzufügen</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Fügt eine neue Logikseite in das Projekt ein</source>
        <translation>Fügt eine neue Logikseite in das Projekt ein</translation>
    </message>
    <message>
        <source>Instanz Unterprogramm</source>
        <translation>Instanz Unterprogramm</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Nicht möglich wenn Play aktiv!</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>Hauptprogramm</translation>
    </message>
    <message>
        <source>Unterprogramm</source>
        <translation>Unterprogramm</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Name bereits vergeben, bitte neuen wählen.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Seite wirklich löschen?</translation>
    </message>
</context>
</TS>
