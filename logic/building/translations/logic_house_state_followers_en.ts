<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_HMLO</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>High KZ</source>
        <translation>High short</translation>
    </message>
    <message>
        <source>High LZ</source>
        <translation>High long</translation>
    </message>
    <message>
        <source>High LED</source>
        <translation>High LED</translation>
    </message>
    <message>
        <source>Middle KZ</source>
        <translation>Middle short</translation>
    </message>
    <message>
        <source>Middle LZ</source>
        <translation>Middle long</translation>
    </message>
    <message>
        <source>Middle LED</source>
        <translation>Middle LED</translation>
    </message>
    <message>
        <source>Low KZ</source>
        <translation>Low short</translation>
    </message>
    <message>
        <source>Low LZ</source>
        <translation>Low long</translation>
    </message>
    <message>
        <source>Low LED</source>
        <translation>Low LED</translation>
    </message>
    <message>
        <source>Off KZ</source>
        <translation>Off short</translation>
    </message>
    <message>
        <source>Off LZ</source>
        <translation>Off long</translation>
    </message>
    <message>
        <source>Off LED</source>
        <translation>Off LED</translation>
    </message>
    <message>
        <source>Gruppe Dimmen +/-</source>
        <translation>Group dimming +/-</translation>
    </message>
    <message>
        <source>Szene laden Byte</source>
        <translation>Load scene byte</translation>
    </message>
    <message>
        <source>Szene laden Bit</source>
        <translation>Load scene bit</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_BWM</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Motion detector</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Lighting bit</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Lighting value</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Info Freigabe Helligkeit</source>
        <translation>Info brightness enable</translation>
    </message>
    <message>
        <source>Info Freigabe Uhr</source>
        <translation>Info clock enable</translation>
    </message>
    <message>
        <source>Immer auswerten</source>
        <translation>Always evaluate</translation>
    </message>
    <message>
        <source>Nur wenn inaktiv</source>
        <translation>Only when inactive</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Raumregler</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Comfort set point*</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Heating/cooling (1=heating)</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Window contact (1=open)</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Room temperature*</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Heating valve</translation>
    </message>
    <message>
        <source>Ventil Kühlen</source>
        <translation>Cooling valve</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kühlen</source>
        <translation>Heating+cooling valve</translation>
    </message>
    <message>
        <source>Extern Regler Betriebsart</source>
        <translation>External controller mode</translation>
    </message>
    <message>
        <source>Extern Regler Sollwert</source>
        <translation>External controller set point</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info state</translation>
    </message>
    <message>
        <source>Typ Logik</source>
        <translation>Logic type</translation>
    </message>
    <message>
        <source>Typ Regelung</source>
        <translation>Control type</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Cycle time</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: gain</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Fensterkontakt Invertieren (1=geschlossen)</source>
        <translation>Invert window contact (1=closed)</translation>
    </message>
    <message>
        <source>Fensterkontakt Verzögerung</source>
        <translation>Window contact delay</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Extern Regler zyklisch senden</source>
        <translation>External controller cyclic sending</translation>
    </message>
    <message>
        <source>Frostschutztemperatur</source>
        <translation>Frost protection temperature</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Regelung intern</source>
        <translation>Internal control</translation>
    </message>
    <message>
        <source>Regelung extern</source>
        <translation>External control</translation>
    </message>
    <message>
        <source>0: Automatik</source>
        <translation>0: Automatic</translation>
    </message>
    <message>
        <source>1: Komfort</source>
        <translation>1: Comfort</translation>
    </message>
    <message>
        <source>2: Standby</source>
        <translation>2: Standby</translation>
    </message>
    <message>
        <source>3: Nacht</source>
        <translation>3: Night</translation>
    </message>
    <message>
        <source>4: Frost</source>
        <translation>4: Frost</translation>
    </message>
    <message>
        <source>Stetig (0-100%) PI</source>
        <translation>Continuous (0-100%) PI</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Two-point</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Cooling valve</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Heating+cooling valve</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Sicherheit</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Sicherheit aktiv</source>
        <translation>Safety active</translation>
    </message>
    <message>
        <source>Windalarm aktiv</source>
        <translation>Wind alarm active</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Wind alarm time</translation>
    </message>
    <message>
        <source>Regenalarm aktiv</source>
        <translation>Rain alarm active</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Rain alarm time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Dimmer</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>RM Schalten</source>
        <translation>Switch feedback</translation>
    </message>
    <message>
        <source>RM Wert</source>
        <translation>Value feedback</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Rollo</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Long time</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short time</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Slat value</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Height value feedback</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Slat value feedback</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Beschattung</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Hausstatus Byte*</source>
        <translation>House state byte*</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Windsicherheit</source>
        <translation>Wind safety</translation>
    </message>
    <message>
        <source>Azimut*</source>
        <translation>Azimuth*</translation>
    </message>
    <message>
        <source>Elevation*</source>
        <translation>Elevation*</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Room set point</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Room actual value</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Manual long</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Manual short</translation>
    </message>
    <message>
        <source>Manuell reset</source>
        <translation>Manual reset</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manual remaining time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind ein</source>
        <translation>On wind safety on</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind aus</source>
        <translation>On wind safety off</translation>
    </message>
    <message>
        <source>Bei Regen ein</source>
        <translation>On rain on</translation>
    </message>
    <message>
        <source>Bei Regen aus</source>
        <translation>On rain off</translation>
    </message>
    <message>
        <source>Bei Freigabe/inaktiv aus</source>
        <translation>On enable off/inactive</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Nach oben fahren</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Auf Position fahren</source>
        <translation>Move to position</translation>
    </message>
    <message>
        <source>Nach unten fahren</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Auf Position aus fahren</source>
        <translation>Move to off position</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_RGBW</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_RGBW_SEQU</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Sequence start</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Sequ. Restzeit</source>
        <translation>Seq. remaining time</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Seq. number</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegram limit</translation>
    </message>
    <message>
        <source>Sequenz Start</source>
        <translation>Sequence start</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
</context>
</TS>
