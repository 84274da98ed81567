<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Heizkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Уставка помещения*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Наружная температура*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Кривая отопления/наклон*</translation>
    </message>
    <message>
        <source>Parallelverschiebung</source>
        <translation>Параллельный сдвиг</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Уставка подачи</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Кривая отопления: мин. подача</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Кривая отопления: макс. подача</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Кривая отопления: влияние датчика помещения</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_HeizKuehlkurve</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Raumsollwert*</source>
        <translation>Уставка помещения*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Наружная температура*</translation>
    </message>
    <message>
        <source>Heizkurve/Steilheit*</source>
        <translation>Кривая отопления/наклон*</translation>
    </message>
    <message>
        <source>Heizkurve Parallelverschiebung</source>
        <translation>Кривая отопления: параллельный сдвиг</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Разрешение охлаждения</translation>
    </message>
    <message>
        <source>Kühlkurve/Steilheit*</source>
        <translation>Кривая охлаждения/наклон*</translation>
    </message>
    <message>
        <source>Kühlung Parallelverschiebung</source>
        <translation>Охлаждение: параллельный сдвиг</translation>
    </message>
    <message>
        <source>Vorlauf Soll</source>
        <translation>Уставка подачи</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Minimum</source>
        <translation>Кривая отопления: мин. подача</translation>
    </message>
    <message>
        <source>Heizkurve Vorlauf Maximum</source>
        <translation>Кривая отопления: макс. подача</translation>
    </message>
    <message>
        <source>Heizkurve Raumfühlereinfluss</source>
        <translation>Кривая отопления: влияние датчика помещения</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Minimum</source>
        <translation>Кривая охлаждения: мин. подача</translation>
    </message>
    <message>
        <source>Kühlkurve Vorlauf Maximum</source>
        <translation>Кривая охлаждения: макс. подача</translation>
    </message>
    <message>
        <source>Kühlkurve Raumfühlereinfluss</source>
        <translation>Кривая охлаждения: влияние датчика помещения</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Heizkreis</name>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Уставка ожидание</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Уставка ночь</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Уставка защита от замерзания</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Температура подачи*</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Наружная температура*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Разрешение нагрева</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Разрешение охлаждения</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Разрешение насоса</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Нагрев: кривая +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Нагрев: параллельный сдвиг +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Охлаждение: кривая +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Охлаждение: параллельный сдвиг +/-</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Prozentwert</source>
        <translation>Значение в процентах</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Инфо уставка подачи</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Инфо таймер ШИМ</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Инфо статус побитно</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Minimum</source>
        <translation>Нагрев: мин. подача</translation>
    </message>
    <message>
        <source>Heizen Vorlauf Maximum</source>
        <translation>Нагрев: макс. подача</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Minimum</source>
        <translation>Охлаждение: мин. подача</translation>
    </message>
    <message>
        <source>Kühlen Vorlauf Maximum</source>
        <translation>Охлаждение: макс. подача</translation>
    </message>
    <message>
        <source>Raumfühereinfluss</source>
        <translation>Влияние датчика помещения</translation>
    </message>
    <message>
        <source>Mischer Laufzeit</source>
        <translation>Время хода смесителя</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Info Status Bitkodiert</source>
        <translation>Инфо статус побитно</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_HzKu_Umschaltung</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Наружная температура*</translation>
    </message>
    <message>
        <source>Tage Durchschnitt (1-7)*</source>
        <translation>Дней усреднения (1-7)*</translation>
    </message>
    <message>
        <source>Grenzwert Heizen*</source>
        <translation>Порог нагрева*</translation>
    </message>
    <message>
        <source>Grenzwert Kühlen*</source>
        <translation>Порог охлаждения*</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Разрешение нагрева</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Разрешение охлаждения</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Grenzwert heizen*</source>
        <translation>Порог нагрева*</translation>
    </message>
    <message>
        <source>Grenzwert kühlen*</source>
        <translation>Порог охлаждения*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_WS_System_Master</name>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Pool ein</source>
        <translation>Бассейн вкл.</translation>
    </message>
    <message>
        <source>Pool Anz. Speicher</source>
        <translation>Бассейн: число накопителей</translation>
    </message>
    <message>
        <source>Pool max. Temp.</source>
        <translation>Бассейн: макс. темп.</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Запрос ГВС</translation>
    </message>
    <message>
        <source>Anforderung Heizen</source>
        <translation>Запрос отопления</translation>
    </message>
    <message>
        <source>T. Netz VL SOLL</source>
        <translation>Уставка темп. подачи сети</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv AUTO</source>
        <translation>Загрузка ГВС активна АВТО</translation>
    </message>
    <message>
        <source>WW-Ladung aktiv Hand</source>
        <translation>Загрузка ГВС активна вручную</translation>
    </message>
    <message>
        <source>WW-Komfortladung aktiv</source>
        <translation>Комфортная загрузка ГВС активна</translation>
    </message>
    <message>
        <source>WW-E_Nachheizung aktiv</source>
        <translation>Электродогрев ГВС активен</translation>
    </message>
    <message>
        <source>WW-E_Komfort aktiv</source>
        <translation>Электрокомфорт ГВС активен</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Schritt Timer</source>
        <translation>Таймер шага</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Время хода</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_WS_System_Slave</name>
    <message>
        <source>Speicher Mitte</source>
        <translation>Накопитель середина</translation>
    </message>
    <message>
        <source>Speicher Unten</source>
        <translation>Накопитель низ</translation>
    </message>
    <message>
        <source>VL Heizung</source>
        <translation>Подача отопления</translation>
    </message>
    <message>
        <source>RL Heizung</source>
        <translation>Обратка отопления</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>RBG Betriebsart</source>
        <translation>Режим комнатного пульта</translation>
    </message>
    <message>
        <source>RBG Temperatur</source>
        <translation>Температура комнатного пульта</translation>
    </message>
    <message>
        <source>Dig. Eing. 1</source>
        <translation>Цифр. вход 1</translation>
    </message>
    <message>
        <source>Dig. Eing. 2</source>
        <translation>Цифр. вход 2</translation>
    </message>
    <message>
        <source>APP Betriebsart (1-3)</source>
        <translation>APP режим работы (1-3)</translation>
    </message>
    <message>
        <source>APP 3: Soll Offs. Sonne</source>
        <translation>APP 3: смещение уставки солнце</translation>
    </message>
    <message>
        <source>APP 1: Soll Mond</source>
        <translation>APP 1: уставка луна</translation>
    </message>
    <message>
        <source>Basis Soll Sonne</source>
        <translation>Базовая уставка солнце</translation>
    </message>
    <message>
        <source>Absenkbetrieb</source>
        <translation>Режим снижения</translation>
    </message>
    <message>
        <source>Ventil Laden</source>
        <translation>Клапан загрузки</translation>
    </message>
    <message>
        <source>Ventil Bypass</source>
        <translation>Клапан байпаса</translation>
    </message>
    <message>
        <source>Ventil Zone</source>
        <translation>Зональный клапан</translation>
    </message>
    <message>
        <source>Heizstab</source>
        <translation>ТЭН</translation>
    </message>
    <message>
        <source>Anforderung WW</source>
        <translation>Запрос ГВС</translation>
    </message>
    <message>
        <source>RBG Betriebsart (info)</source>
        <translation>Режим комнатного пульта (инфо)</translation>
    </message>
    <message>
        <source>RBG Sollwert (info)</source>
        <translation>Уставка комнатного пульта (инфо)</translation>
    </message>
    <message>
        <source>RBG Istwert (info)</source>
        <translation>Факт. значение комнатного пульта (инфо)</translation>
    </message>
    <message>
        <source>Info Schritt</source>
        <translation>Инфо шаг</translation>
    </message>
    <message>
        <source>Info Freigabe Pool</source>
        <translation>Инфо разрешение бассейна</translation>
    </message>
    <message>
        <source>Modul Adresse (1-32)</source>
        <translation>Адрес модуля (1-32)</translation>
    </message>
    <message>
        <source>Hysterese Heizbetrieb</source>
        <translation>Гистерезис режима нагрева</translation>
    </message>
    <message>
        <source>RBG Offset Betriebsart</source>
        <translation>Смещение режима комнатного пульта</translation>
    </message>
    <message>
        <source>RBG Offset Istwert</source>
        <translation>Смещение факт. значения комнатного пульта</translation>
    </message>
    <message>
        <source>RBG Grenzwert Hoch (Sonne)</source>
        <translation>Порог комнатного пульта высокий (солнце)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Mittel (Uhr)</source>
        <translation>Порог комнатного пульта средний (часы)</translation>
    </message>
    <message>
        <source>RBG Grenzwert Niedrig (Mond)</source>
        <translation>Порог комнатного пульта низкий (луна)</translation>
    </message>
    <message>
        <source>RBG Skalierung Soll +/-3 Grad</source>
        <translation>Масштаб уставки комнатного пульта +/-3 градуса</translation>
    </message>
    <message>
        <source>Eingänge Filter</source>
        <translation>Фильтр входов</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Info Kommunikationsfehler</source>
        <translation>Инфо ошибка связи</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Einfach</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Уставка*</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Факт. значение*</translation>
    </message>
    <message>
        <source>Kühlen ein</source>
        <translation>Охлаждение вкл.</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Время хода смесителя</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Усиление P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>Время ШИМ</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Мин. пауза ШИМ</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Макс. импульс ШИМ</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Инфо статус</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Инфо Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Инфо ШИМ</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_RL</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Уставка*</translation>
    </message>
    <message>
        <source>Istwert VL*</source>
        <translation>Факт. подача*</translation>
    </message>
    <message>
        <source>Istwert RL*</source>
        <translation>Факт. обратка*</translation>
    </message>
    <message>
        <source>RL Begrenzung*</source>
        <translation>Ограничение обратки*</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Время хода смесителя</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Усиление P</translation>
    </message>
    <message>
        <source>Zeit PWM</source>
        <translation>Время ШИМ</translation>
    </message>
    <message>
        <source>Min. Pause PWM</source>
        <translation>Мин. пауза ШИМ</translation>
    </message>
    <message>
        <source>Max. Puls PWM</source>
        <translation>Макс. импульс ШИМ</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Begrenzung RL*</source>
        <translation>Ограничение обратки*</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Инфо статус</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Инфо Y</translation>
    </message>
    <message>
        <source>Info PWM</source>
        <translation>Инфо ШИМ</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Manuell</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Sollwert in %*</source>
        <translation>Уставка в %*</translation>
    </message>
    <message>
        <source>MK Auf</source>
        <translation>Смеситель открыть</translation>
    </message>
    <message>
        <source>MK Zu</source>
        <translation>Смеситель закрыть</translation>
    </message>
    <message>
        <source>Laufzeit Mischer</source>
        <translation>Время хода смесителя</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Mischer_Rollo_Akt</name>
    <message>
        <source>Auf*</source>
        <translation>Открыть*</translation>
    </message>
    <message>
        <source>Zu*</source>
        <translation>Закрыть*</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Длительно</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Кратковременно</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Raumregler</name>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Уставка ожидание</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Уставка ночь</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Уставка защита от замерзания</translation>
    </message>
    <message>
        <source>Basissollwert Heizen</source>
        <translation>Базовая уставка нагрева</translation>
    </message>
    <message>
        <source>Basissollwert Kühlen</source>
        <translation>Базовая уставка охлаждения</translation>
    </message>
    <message>
        <source>Freigabe Heizen</source>
        <translation>Разрешение нагрева</translation>
    </message>
    <message>
        <source>Freigabe Kühlen</source>
        <translation>Разрешение охлаждения</translation>
    </message>
    <message>
        <source>Anwesend BWM (1=Anwesend)</source>
        <translation>Присутствие датчик движения (1=присутствие)</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Оконный контакт (1=открыто)</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Температура помещения*</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Клапан нагрева</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Клапан охлаждения</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Клапан нагрева+охлаждения</translation>
    </message>
    <message>
        <source>Info Soll RM</source>
        <translation>Инфо уставка обр. связь</translation>
    </message>
    <message>
        <source>Info Y</source>
        <translation>Инфо Y</translation>
    </message>
    <message>
        <source>Info Umsch. Heizen</source>
        <translation>Инфо переключение нагрев</translation>
    </message>
    <message>
        <source>Info Umsch. Kühlen</source>
        <translation>Инфо переключение охлаждение</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Инфо статус</translation>
    </message>
    <message>
        <source>Reglertyp</source>
        <translation>Тип регулятора</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Время регулирования</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: усиление</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: время изодрома</translation>
    </message>
    <message>
        <source>Fensterkontakt Invertieren (1=geschlossen)</source>
        <translation>Инвертировать оконный контакт (1=закрыто)</translation>
    </message>
    <message>
        <source>Fensterkontakt Verzögerung</source>
        <translation>Задержка оконного контакта</translation>
    </message>
    <message>
        <source>Hysterese Zweipunkt</source>
        <translation>Гистерезис двухпозиционного</translation>
    </message>
    <message>
        <source>Stetig (0-100%) PI</source>
        <translation>Непрерывное (0-100%) ПИ</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Двухпозиционное</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Raumbediengeraet</name>
    <message>
        <source>Sensorkreis</source>
        <translation>Цепь датчика</translation>
    </message>
    <message>
        <source>Betriebsart+Poti</source>
        <translation>Режим работы+потенциометр</translation>
    </message>
    <message>
        <source>Betriebsart 0/1/2</source>
        <translation>Режим работы 0/1/2</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Факт. значение</translation>
    </message>
    <message>
        <source>Grenzwert Hoch (Sonne)</source>
        <translation>Порог высокий (солнце)</translation>
    </message>
    <message>
        <source>Grenzwert Mittel (Uhr)</source>
        <translation>Порог средний (часы)</translation>
    </message>
    <message>
        <source>Grenzwert Niedrig (Mond)</source>
        <translation>Порог низкий (луна)</translation>
    </message>
    <message>
        <source>Offset Istwert</source>
        <translation>Смещение факт. значения</translation>
    </message>
</context>
</TS>
