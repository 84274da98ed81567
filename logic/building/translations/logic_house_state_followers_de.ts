<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_HMLO</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>High KZ</source>
        <translation>High KZ</translation>
    </message>
    <message>
        <source>High LZ</source>
        <translation>High LZ</translation>
    </message>
    <message>
        <source>High LED</source>
        <translation>High LED</translation>
    </message>
    <message>
        <source>Middle KZ</source>
        <translation>Middle KZ</translation>
    </message>
    <message>
        <source>Middle LZ</source>
        <translation>Middle LZ</translation>
    </message>
    <message>
        <source>Middle LED</source>
        <translation>Middle LED</translation>
    </message>
    <message>
        <source>Low KZ</source>
        <translation>Low KZ</translation>
    </message>
    <message>
        <source>Low LZ</source>
        <translation>Low LZ</translation>
    </message>
    <message>
        <source>Low LED</source>
        <translation>Low LED</translation>
    </message>
    <message>
        <source>Off KZ</source>
        <translation>Off KZ</translation>
    </message>
    <message>
        <source>Off LZ</source>
        <translation>Off LZ</translation>
    </message>
    <message>
        <source>Off LED</source>
        <translation>Off LED</translation>
    </message>
    <message>
        <source>Gruppe Dimmen +/-</source>
        <translation>Gruppe Dimmen +/-</translation>
    </message>
    <message>
        <source>Szene laden Byte</source>
        <translation>Szene laden Byte</translation>
    </message>
    <message>
        <source>Szene laden Bit</source>
        <translation>Szene laden Bit</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_BWM</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Bewegungsmelder</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Beleuchtung Bit</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Beleuchtung Wert</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Info Freigabe Helligkeit</source>
        <translation>Info Freigabe Helligkeit</translation>
    </message>
    <message>
        <source>Info Freigabe Uhr</source>
        <translation>Info Freigabe Uhr</translation>
    </message>
    <message>
        <source>Immer auswerten</source>
        <translation>Immer auswerten</translation>
    </message>
    <message>
        <source>Nur wenn inaktiv</source>
        <translation>Nur wenn inaktiv</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Raumregler</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Heizen/Kühlen(1=Heizen)</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Fensterkontakt (1=Offen)</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Raumtemperatur*</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Ventil Heizen</translation>
    </message>
    <message>
        <source>Ventil Kühlen</source>
        <translation>Ventil Kühlen</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kühlen</source>
        <translation>Ventil Heizen+Kühlen</translation>
    </message>
    <message>
        <source>Extern Regler Betriebsart</source>
        <translation>Extern Regler Betriebsart</translation>
    </message>
    <message>
        <source>Extern Regler Sollwert</source>
        <translation>Extern Regler Sollwert</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info Status</translation>
    </message>
    <message>
        <source>Typ Logik</source>
        <translation>Typ Logik</translation>
    </message>
    <message>
        <source>Typ Regelung</source>
        <translation>Typ Regelung</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Regelzeit</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: Verstärkung</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Fensterkontakt Invertieren (1=geschlossen)</source>
        <translation>Fensterkontakt Invertieren (1=geschlossen)</translation>
    </message>
    <message>
        <source>Fensterkontakt Verzögerung</source>
        <translation>Fensterkontakt Verzögerung</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Extern Regler zyklisch senden</source>
        <translation>Extern Regler zyklisch senden</translation>
    </message>
    <message>
        <source>Frostschutztemperatur</source>
        <translation>Frostschutztemperatur</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Regelung intern</source>
        <translation>Regelung intern</translation>
    </message>
    <message>
        <source>Regelung extern</source>
        <translation>Regelung extern</translation>
    </message>
    <message>
        <source>0: Automatik</source>
        <translation>0: Automatik</translation>
    </message>
    <message>
        <source>1: Komfort</source>
        <translation>1: Komfort</translation>
    </message>
    <message>
        <source>2: Standby</source>
        <translation>2: Standby</translation>
    </message>
    <message>
        <source>3: Nacht</source>
        <translation>3: Nacht</translation>
    </message>
    <message>
        <source>4: Frost</source>
        <translation>4: Frost</translation>
    </message>
    <message>
        <source>Stetig (0-100%) PI</source>
        <translation>Stetig (0-100%) PI</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Zweipunkt</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Ventil Kuehlen</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Ventil Heizen+Kuehlen</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Sicherheit</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Sicherheit aktiv</source>
        <translation>Sicherheit aktiv</translation>
    </message>
    <message>
        <source>Windalarm aktiv</source>
        <translation>Windalarm aktiv</translation>
    </message>
    <message>
        <source>Windalarm Zeit</source>
        <translation>Windalarm Zeit</translation>
    </message>
    <message>
        <source>Regenalarm aktiv</source>
        <translation>Regenalarm aktiv</translation>
    </message>
    <message>
        <source>Regenalarm Zeit</source>
        <translation>Regenalarm Zeit</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_WS_Anzeige</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Dimmer</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>RM Schalten</source>
        <translation>RM Schalten</translation>
    </message>
    <message>
        <source>RM Wert</source>
        <translation>RM Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Rollo</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Langzeit</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Kurzzeit</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Höhe Wert</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Lamelle Wert</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Höhe Wert RM</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Lamelle Wert RM</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Beschattung</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Hausstatus Byte*</source>
        <translation>Hausstatus Byte*</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Windsicherheit</source>
        <translation>Windsicherheit</translation>
    </message>
    <message>
        <source>Azimut*</source>
        <translation>Azimut*</translation>
    </message>
    <message>
        <source>Elevation*</source>
        <translation>Elevation*</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Raum Sollwert</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Raum Istwert</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Manuell LZ</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Manuell KZ</translation>
    </message>
    <message>
        <source>Manuell reset</source>
        <translation>Manuell reset</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Manuell Restzeit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Anzahl Gruppen</source>
        <translation>Anzahl Gruppen</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind ein</source>
        <translation>Bei Sicherheit Wind ein</translation>
    </message>
    <message>
        <source>Bei Sicherheit Wind aus</source>
        <translation>Bei Sicherheit Wind aus</translation>
    </message>
    <message>
        <source>Bei Regen ein</source>
        <translation>Bei Regen ein</translation>
    </message>
    <message>
        <source>Bei Regen aus</source>
        <translation>Bei Regen aus</translation>
    </message>
    <message>
        <source>Bei Freigabe/inaktiv aus</source>
        <translation>Bei Freigabe/inaktiv aus</translation>
    </message>
    <message>
        <source>Keine Aktion</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Nach oben fahren</source>
        <translation>Nach oben fahren</translation>
    </message>
    <message>
        <source>Auf Position fahren</source>
        <translation>Auf Position fahren</translation>
    </message>
    <message>
        <source>Nach unten fahren</source>
        <translation>Nach unten fahren</translation>
    </message>
    <message>
        <source>Auf Position aus fahren</source>
        <translation>Auf Position aus fahren</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimut</translation>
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
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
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
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Sequenz start</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Sequ. Restzeit</source>
        <translation>Sequ. Restzeit</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Sequ. Nummer</translation>
    </message>
    <message>
        <source>Telegrammbegrenzung</source>
        <translation>Telegrammbegrenzung</translation>
    </message>
    <message>
        <source>Sequenz Start</source>
        <translation>Sequenz Start</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
</context>
</TS>
