<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Heizkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Room set point*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outdoor temperature*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Heating curve/slope*</translation>
    </message>
    <message>
        <source>Parallelverschiebung</source>
        <translation>Parallel shift</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Flow set point</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Heating curve flow minimum</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Heating curve flow maximum</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Heating curve room sensor influence</translation>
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
    <name>CZT_Logic_Control_Heizung_HeizKuehlkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Room set point*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outdoor temperature*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Heating curve/slope*</translation>
    </message>
    <message>
        <source>Heizkurve Parallelverschiebung</source>
        <translation>Heating curve parallel shift</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Cooling enable</translation>
    </message>
    <message>
        <source>Kühlkurve/Steilheit*</source>
        <translation>Cooling curve/slope*</translation>
    </message>
    <message>
        <source>Kühlung Parallelverschiebung</source>
        <translation>Cooling parallel shift</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Flow set point</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Heating curve flow minimum</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Heating curve flow maximum</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Heating curve room sensor influence</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Minimum</source>
        <translation>Cooling curve flow minimum</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Maximum</source>
        <translation>Cooling curve flow maximum</translation>
    </message>
    <message>
        <source>Kühlkurve Raumfühlereinfluss</source>
        <translation>Cooling curve room sensor influence</translation>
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
    <name>CZT_Logic_Control_Heizung_Heizkreis</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Comfort set point*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Standby set point</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Night set point</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Frost set point</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Flow temperature*</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outdoor temperature*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Heating enable</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Cooling enable</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Pump enable</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Heating mode curve +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Heating mode parallel shift +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Cooling mode curve +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Cooling mode parallel shift +/-</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prozentwert</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Info flow set point</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Info PWM timer</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Info status bit-coded</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Minimum</source>
        <translation>Heating flow minimum</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Maximum</source>
        <translation>Heating flow maximum</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Minimum</source>
        <translation>Cooling flow minimum</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Maximum</source>
        <translation>Cooling flow maximum</translation>
    </message>
    <message>
        <source>Raumfühereinfluss</source>
        <translation>Room sensor influence</translation>
    </message>
    <message>
        <source>Mischer Laufzeit</source>
        <translation>Mixer run time</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Info Status Bitkodiert</source>
        <translation>Info status bit-coded</translation>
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
    <name>CZT_Logic_Control_Heizung_HzKu_Umschaltung</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outdoor temperature*</translation>
    </message>
    <message>
        <source>Tage Durchschnitt (1-7)*</source>
        <translation>Days averaged (1-7)*</translation>
    </message>
    <message>
        <source>Grenzwert Heizen*</source>
        <translation>Heating limit*</translation>
    </message>
    <message>
        <source>Grenzwert Kühlen*</source>
        <translation>Cooling limit*</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Heating enable</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Cooling enable</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Grenzwert heizen*</source>
        <translation>Heating limit*</translation>
    </message>
    <message>
        <source>Grenzwert kühlen*</source>
        <translation>Cooling limit*</translation>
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
    <name>CZT_Logic_Control_Heizung_WS_System_Master</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Pool ein</source>
        <translation>Pool on</translation>
    </message>
    <message>
        <source>Pool Anz. Speicher</source>
        <translation>Pool number of storage tanks</translation>
    </message>
    <message>
        <source>Pool max. Temp.</source>
        <translation>Pool max. temp.</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Hot water demand</translation>
    </message>
    <message>
        <source>Anforderung Heizen</source>
        <translation>Heating demand</translation>
    </message>
    <message>
        <source>T. Netz VL SOLL</source>
        <translation>Network flow temp. set point</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv AUTO</source>
        <translation>Hot water charging active AUTO</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv Hand</source>
        <translation>Hot water charging active manual</translation>
    </message>
    <message>
        <source>WW-Komfortladung aktiv</source>
        <translation>Hot water comfort charging active</translation>
    </message>
    <message>
        <source>WW-E_Nachheizung aktiv</source>
        <translation>Hot water electric reheating active</translation>
    </message>
    <message>
        <source>WW-E_Komfort aktiv</source>
        <translation>Hot water electric comfort active</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Schritt Timer</source>
        <translation>Step timer</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Run time</translation>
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
    <name>CZT_Logic_Control_Heizung_WS_System_Slave</name>
    <message>
        <source>Speicher Mitte</source>
        <translation>Storage middle</translation>
    </message>
    <message>
        <source>Speicher Unten</source>
        <translation>Storage bottom</translation>
    </message>
    <message>
        <source>VL Heizung</source>
        <translation>Heating flow</translation>
    </message>
    <message>
        <source>RL Heizung</source>
        <translation>Heating return</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>RBG Betriebsart</source>
        <translation>Room unit operating mode</translation>
    </message>
    <message>
        <source>RBG Temperatur</source>
        <translation>Room unit temperature</translation>
    </message>
    <message>
        <source>Dig. Eing. 1</source>
        <translation>Dig. input 1</translation>
    </message>
    <message>
        <source>Dig. Eing. 2</source>
        <translation>Dig. input 2</translation>
    </message>
    <message>
        <source>APP Betriebsart (1-3)</source>
        <translation>APP operating mode (1-3)</translation>
    </message>
    <message>
        <source>APP 3: Soll Offs. Sonne</source>
        <translation>APP 3: set point offset sun</translation>
    </message>
    <message>
        <source>APP 1: Soll Mond</source>
        <translation>APP 1: set point moon</translation>
    </message>
    <message>
        <source>Basis Soll Sonne</source>
        <translation>Base set point sun</translation>
    </message>
    <message>
        <source>Absenkbetrieb</source>
        <translation>Setback mode</translation>
    </message>
    <message>
        <source>Ventil Laden</source>
        <translation>Charging valve</translation>
    </message>
    <message>
        <source>Ventil Bypass</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source>Ventil Zone</source>
        <translation>Zone valve</translation>
    </message>
    <message>
        <source>Heizstab</source>
        <translation>Heating rod</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Hot water demand</translation>
    </message>
    <message>
        <source>RBG Betriebsart (info)</source>
        <translation>Room unit operating mode (info)</translation>
    </message>
    <message>
        <source>RBG Sollwert (info)</source>
        <translation>Room unit set point (info)</translation>
    </message>
    <message>
        <source>RBG Istwert (info)</source>
        <translation>Room unit actual value (info)</translation>
    </message>
    <message>
        <source>Info Schritt</source>
        <translation>Info step</translation>
    </message>
    <message>
        <source>Info Freigabe Pool</source>
        <translation>Info pool enable</translation>
    </message>
    <message>
        <source>Modul Adresse (1-32)</source>
        <translation>Module address (1-32)</translation>
    </message>
    <message>
        <source>Hysterese Heizbetrieb</source>
        <translation>Heating mode hysteresis</translation>
    </message>
    <message>
        <source>RBG Offset Betriebsart</source>
        <translation>Room unit operating mode offset</translation>
    </message>
    <message>
        <source>RBG Offset Istwert</source>
        <translation>Room unit actual value offset</translation>
    </message>
    <message>
        <source>RBG Grenzwert Hoch (Sonne)</source>
        <translation>Room unit limit high (sun)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Mittel (Uhr)</source>
        <translation>Room unit limit middle (clock)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Niedrig (Mond)</source>
        <translation>Room unit limit low (moon)</translation>
    </message>
    <message>
        <source>RBG Skalierung Soll +/-3 Grad</source>
        <translation>Room unit set point scaling +/-3 degrees</translation>
    </message>
    <message>
        <source>Eingänge Filter</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Info Kommunikationsfehler</source>
        <translation>Info communication error</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Set point*</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Kühlen ein</source>
        <translation>Cooling on</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Mixer run time</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>PWM time</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Min. PWM pause</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Max. PWM pulse</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info status</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Info PWM</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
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
    <name>CZT_Logic_Control_Heizung_Mischer_RL</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Set point*</translation>
    </message>
    <message>
        <source>Istwert VL*</source>
        <translation>Actual flow*</translation>
    </message>
    <message>
        <source>Istwert RL*</source>
        <translation>Actual return*</translation>
    </message>
    <message>
        <source>RL Begrenzung*</source>
        <translation>Return limit*</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Mixer run time</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>PWM time</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Min. PWM pause</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Max. PWM pulse</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Begrenzung RL*</source>
        <translation>Return limit*</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info status</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Info PWM</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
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
    <name>CZT_Logic_Control_Heizung_Mischer_Manuell</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sollwert in %*</source>
        <translation>Set point in %*</translation>
    </message>
    <message>
        <source>MK Auf</source>
        <translation>Mixer open</translation>
    </message>
    <message>
        <source>MK Zu</source>
        <translation>Mixer close</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Mixer run time</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Rollo_Akt</name>
    <message>
        <source>Auf*</source>
        <translation>Open*</translation>
    </message>
    <message>
        <source>Zu*</source>
        <translation>Close*</translation>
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
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Raumregler</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Comfort set point*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Standby set point</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Night set point</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Frost set point</translation>
    </message>
    <message>
        <source>Basissollwert Heizen</source>
        <translation>Base set point heating</translation>
    </message>
    <message>
        <source>Basissollwert Kühlen</source>
        <translation>Base set point cooling</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Heating enable</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Cooling enable</translation>
    </message>
    <message>
        <source>Anwesend BWM (1=Anwesend)</source>
        <translation>Present motion detector (1=present)</translation>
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
        <source>Ventil Kuehlen</source>
        <translation>Cooling valve</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Heating+cooling valve</translation>
    </message>
    <message>
        <source>Info Soll RM</source>
        <translation>Info set point feedback</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Info Y</translation>
    </message>
    <message>
        <source>Info Umsch. Heizen</source>
        <translation>Info change-over heating</translation>
    </message>
    <message>
        <source>Info Umsch. Kühlen</source>
        <translation>Info change-over cooling</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info status</translation>
    </message>
    <message>
        <source>Reglertyp</source>
        <translation>Controller type</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control time</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: gain</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: reset time</translation>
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
        <source>Hysterese Zweipunkt</source>
        <translation>Two-point hysteresis</translation>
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
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Raumbediengeraet</name>
    <message>
        <source>Sensorkreis</source>
        <translation>Sensor circuit</translation>
    </message>
    <message>
        <source>Betriebsart+Poti</source>
        <translation>Operating mode+potentiometer</translation>
    </message>
    <message>
        <source>Betriebsart 0/1/2</source>
        <translation>Operating mode 0/1/2</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Grenzwert Hoch (Sonne)</source>
        <translation>Limit high (sun)</translation>
    </message>
    <message>
        <source>Grenzwert Mittel (Uhr)</source>
        <translation>Limit middle (clock)</translation>
    </message>
    <message>
        <source>Grenzwert Niedrig (Mond)</source>
        <translation>Limit low (moon)</translation>
    </message>
    <message>
        <source>Offset Istwert</source>
        <translation>Actual value offset</translation>
    </message>
</context>
</TS>
