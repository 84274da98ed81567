<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QMainWindow</name>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>ODER</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Excl.ODER</source>
        <translation>Excl.OR</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Zuw. 1-1</source>
        <translation>Assign 1-1</translation>
    </message>
    <message>
        <source>Zuw. 1-N</source>
        <translation>Assign 1-N</translation>
    </message>
    <message>
        <source>E-Wahlsch.</source>
        <translation>Input selector</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Set/Reset</translation>
    </message>
    <message>
        <source>A-Wahlsch.</source>
        <translation>Output selector</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Un-Pack</source>
        <translation>Unpack</translation>
    </message>
    <message>
        <source>Telegramm-Eingang</source>
        <translation>Telegram input</translation>
    </message>
    <message>
        <source>Telegramm-Ausgang</source>
        <translation>Telegram output</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Partition wall</translation>
    </message>
    <message>
        <source>Wert/Stufe</source>
        <translation>Value/Level</translation>
    </message>
    <message>
        <source>Szene start Trigger</source>
        <translation>Scene start trigger</translation>
    </message>
    <message>
        <source>Szene start</source>
        <translation>Scene start</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Einschaltv. TON</source>
        <translation>On delay TON</translation>
    </message>
    <message>
        <source>Ausschaltv. TOF</source>
        <translation>Off delay TOF</translation>
    </message>
    <message>
        <source>Puls TPULS</source>
        <translation>Pulse TPULS</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Clock pulse</translation>
    </message>
    <message>
        <source>Zeit/Datum Puls</source>
        <translation>Time/date pulse</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>TGM Überwachung</source>
        <translation>TGM monitoring</translation>
    </message>
    <message>
        <source>TGM zyklisch lesen</source>
        <translation>TGM read cyclically</translation>
    </message>
    <message>
        <source>Kontaktentprellung</source>
        <translation>Contact debouncing</translation>
    </message>
    <message>
        <source>Zeit Server</source>
        <translation>Time server</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase light</translation>
    </message>
    <message>
        <source>Zeit Client</source>
        <translation>Time client</translation>
    </message>
    <message>
        <source>TGM zyklisch senden</source>
        <translation>TGM send cyclically</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Wenn</source>
        <translation>If</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Absolutwert</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Sonnenstand</source>
        <translation>Sun position</translation>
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
        <translation>Power</translation>
    </message>
    <message>
        <source>n-te Wurzel</source>
        <translation>n-th root</translation>
    </message>
    <message>
        <source>Modulo(Div.Rest)</source>
        <translation>Modulo (remainder)</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Zeitstempel als Datum</source>
        <translation>Timestamp to date</translation>
    </message>
    <message>
        <source>Datum als Zeitstempel</source>
        <translation>Date to timestamp</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Netzwerk Eingang</source>
        <translation>Network input</translation>
    </message>
    <message>
        <source>Netzwerk Ausgang</source>
        <translation>Network output</translation>
    </message>
    <message>
        <source>Wake on LAN</source>
        <translation>Wake on LAN</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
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
        <translation>Kostal inverter</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Weather station</translation>
    </message>
    <message>
        <source>Rollo digital</source>
        <translation>Roller blind digital</translation>
    </message>
    <message>
        <source>Raffstore digital</source>
        <translation>Venetian blind digital</translation>
    </message>
    <message>
        <source>Alarm Jablotron</source>
        <translation>Jablotron alarm</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Hausstatus HMLO</source>
        <translation>House state HMLO</translation>
    </message>
    <message>
        <source>Hausstatus BWM</source>
        <translation>House state motion detector</translation>
    </message>
    <message>
        <source>Sentiotec Sauna</source>
        <translation>Sentiotec sauna</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Alarm display</translation>
    </message>
    <message>
        <source>Alarm ABI (experimentell)</source>
        <translation>ABI alarm (experimental)</translation>
    </message>
    <message>
        <source>Hausstatus Rollo</source>
        <translation>House state roller blind</translation>
    </message>
    <message>
        <source>Hausstatus Raumregler</source>
        <translation>House state room controller</translation>
    </message>
    <message>
        <source>Hausstatus Beschattung</source>
        <translation>House state shading</translation>
    </message>
    <message>
        <source>Hausstatus Dimmer</source>
        <translation>House state dimmer</translation>
    </message>
    <message>
        <source>Hausstatus Szene Gruppe</source>
        <translation>House state scene group</translation>
    </message>
    <message>
        <source>Hausstatus WS Sich.</source>
        <translation>House state WS safety</translation>
    </message>
    <message>
        <source>Hausstatus WS Anz.</source>
        <translation>House state WS display</translation>
    </message>
    <message>
        <source>Hausstatus Szene Einzel</source>
        <translation>House state single scene</translation>
    </message>
    <message>
        <source>Hausstatus Codeschalter</source>
        <translation>House state code switch</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion S/US</source>
        <translation>House state code sw. action A/D</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion einfach</source>
        <translation>House state code sw. action simple</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion E/A</source>
        <translation>House state code sw. action on/off</translation>
    </message>
    <message>
        <source>Hausstatus RGBW (experimentell)</source>
        <translation>House state RGBW (experimental)</translation>
    </message>
    <message>
        <source>Hausstatus RGBW Sequenz (experimentell)</source>
        <translation>House state RGBW sequence (experimental)</translation>
    </message>
    <message>
        <source>Hausstatus Anwesenheit Sim. (experimentell)</source>
        <translation>House state presence sim. (experimental)</translation>
    </message>
    <message>
        <source>Unterprogramm Aufruf</source>
        <translation>Sub-programme call</translation>
    </message>
    <message>
        <source>Unterprogramm Eingänge</source>
        <translation>Sub-programme inputs</translation>
    </message>
    <message>
        <source>Unterprogramm Ausgänge</source>
        <translation>Sub-programme outputs</translation>
    </message>
    <message>
        <source>Meldeanlage Melder</source>
        <translation>Alarm system detector</translation>
    </message>
    <message>
        <source>Meldeanlage Bereich</source>
        <translation>Alarm system zone</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale innen/außen</source>
        <translation>Alarm system panel inside/outside</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale Einfach</source>
        <translation>Alarm system panel simple</translation>
    </message>
    <message>
        <source>Zweipunktregler 1</source>
        <translation>Two-point controller 1</translation>
    </message>
    <message>
        <source>Zweipunktregler 2</source>
        <translation>Two-point controller 2</translation>
    </message>
    <message>
        <source>PID Regler</source>
        <translation>PID controller</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Room controller</translation>
    </message>
    <message>
        <source>Heizkurve</source>
        <translation>Heating curve</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>Mischer einfach</source>
        <translation>Mixer simple</translation>
    </message>
    <message>
        <source>Dreipunktregler</source>
        <translation>Three-point controller</translation>
    </message>
    <message>
        <source>Mischer manuell</source>
        <translation>Mixer manual</translation>
    </message>
    <message>
        <source>Raumbediengerät</source>
        <translation>Room control unit</translation>
    </message>
    <message>
        <source>HZ/KÜ Umschaltung</source>
        <translation>Heating/cooling changeover</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Heating circuit</translation>
    </message>
    <message>
        <source>Mischer RL begrenzt</source>
        <translation>Mixer return limited</translation>
    </message>
    <message>
        <source>Heiz-Kühlkurve</source>
        <translation>Heating/cooling curve</translation>
    </message>
    <message>
        <source>Mischer Rollo Akt.</source>
        <translation>Mixer blind actuator</translation>
    </message>
    <message>
        <source>Schema 00 Pufferaldung</source>
        <translation>Schema 00 buffer charging</translation>
    </message>
    <message>
        <source>Schema 01 Solar 1</source>
        <translation>Schema 01 solar 1</translation>
    </message>
    <message>
        <source>Schema 02 Solar 2</source>
        <translation>Schema 02 solar 2</translation>
    </message>
    <message>
        <source>Schema 03 Solar 3</source>
        <translation>Schema 03 solar 3</translation>
    </message>
    <message>
        <source>Schema 04 Solar 4</source>
        <translation>Schema 04 solar 4</translation>
    </message>
    <message>
        <source>WS System Zentrale</source>
        <translation>WS system central unit</translation>
    </message>
    <message>
        <source>WS System Modul</source>
        <translation>WS system module</translation>
    </message>
    <message>
        <source>Schema 100 Rückspülventil</source>
        <translation>Schema 100 backwash valve</translation>
    </message>
    <message>
        <source>Schema 101 Wärmeerzeuger+Boiler</source>
        <translation>Schema 101 heat generator+boiler</translation>
    </message>
    <message>
        <source>Schema 102 Beregnung einfach</source>
        <translation>Schema 102 irrigation simple</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>STWMJ</source>
        <translation>HDWMY</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Durchschn.Gleitend</source>
        <translation>Moving average</translation>
    </message>
    <message>
        <source>Auf/Ab</source>
        <translation>Up/Down</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>PV Heizstab</source>
        <translation>PV heating rod</translation>
    </message>
    <message>
        <source>PV Lastzuschaltung</source>
        <translation>PV load switching</translation>
    </message>
    <message>
        <source>BWM Einfach</source>
        <translation>Motion detector simple</translation>
    </message>
    <message>
        <source>Druckv. Zusch.</source>
        <translation>Pressure valve switch-on</translation>
    </message>
    <message>
        <source>Licht/Helligk.</source>
        <translation>Light/brightness</translation>
    </message>
    <message>
        <source>Beschattung einfach</source>
        <translation>Shading simple</translation>
    </message>
    <message>
        <source>Konstantlicht</source>
        <translation>Constant light</translation>
    </message>
    <message>
        <source>PV Laufzeit (experimentell)</source>
        <translation>PV runtime (experimental)</translation>
    </message>
    <message>
        <source>Netzwerk API</source>
        <translation>Network API</translation>
    </message>
    <message>
        <source>E-Key Aktion einfach</source>
        <translation>E-Key action simple</translation>
    </message>
    <message>
        <source>IP Kam. Snapshot</source>
        <translation>IP cam. snapshot</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Online weather (experimental)</translation>
    </message>
    <message>
        <source>Fronius Wechselr. (experimentell)</source>
        <translation>Fronius inverter (experimental)</translation>
    </message>
    <message>
        <source>KEBA Ladestation (experimentell)</source>
        <translation>KEBA charging station (experimental)</translation>
    </message>
    <message>
        <source>JSON API</source>
        <translation>JSON API</translation>
    </message>
    <message>
        <source>TGM lesen Trigger</source>
        <translation>TGM read trigger</translation>
    </message>
    <message>
        <source>Rollo KNX</source>
        <translation>Roller blind KNX</translation>
    </message>
    <message>
        <source>Raffstore KNX</source>
        <translation>Venetian blind KNX</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Deaktiviert</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Logik noch nicht implementiert</source>
        <translation>Logic not implemented yet</translation>
    </message>
    <message>
        <source>das ist ein Platzhalter</source>
        <translation>this is a placeholder</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Important: elements of this range may only be used in Switzerland by the company KOVRAN.</translation>
    </message>
    <message>
        <source>Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!</source>
        <translation>Logic already present, this logic may exist only once in the project!</translation>
    </message>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Only possible while Play is switched off.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Main_Form</name>
    <message>
        <source>Logikeditor</source>
        <translation>Logic editor</translation>
    </message>
    <message>
        <source>Neue Seite hinzufügen</source>
        <translation>Add a new page</translation>
    </message>
    <message>
        <source>Fügt eine neue Logikseite in das Projekt ein</source>
        <translation>Inserts a new logic page into the project</translation>
    </message>
    <message>
        <source>Instanz Unterprogramm</source>
        <translation>Sub-programme instance</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Not possible while Play is active!</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>Main programme</translation>
    </message>
    <message>
        <source>Unterprogramm</source>
        <translation>Sub-programme</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Name already taken, please choose another.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Really delete the page?</translation>
    </message>
</context>
</TS>
