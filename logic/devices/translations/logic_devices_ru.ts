<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Blind_Blocks</name>
    <message>
        <source>Langzeit</source>
        <translation>Долгое нажатие</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Короткое нажатие</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Значение высоты</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Значение ламелей</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>RM Höhe Wert</source>
        <translation>Обратная связь: высота</translation>
    </message>
    <message>
        <source>RM Lamelle Wert</source>
        <translation>Обратная связь: ламели</translation>
    </message>
    <message>
        <source>Laufzeit Höhe</source>
        <translation>Время хода по высоте</translation>
    </message>
    <message>
        <source>Laufzeit Lamelle</source>
        <translation>Время хода ламелей</translation>
    </message>
    <message>
        <source>Laufzeit Kurzzeit</source>
        <translation>Время хода при коротком нажатии</translation>
    </message>
    <message>
        <source>Überfahren</source>
        <translation>Перебег</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_RGB</name>
    <message>
        <source>Farbnummer</source>
        <translation>Номер цвета</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Сохранить цвет</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Загрузить цвет</translation>
    </message>
    <message>
        <source>Ablauf Start</source>
        <translation>Запуск последовательности</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Время цвета</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Dimmzeit</source>
        <translation>Время диммирования</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Количество цветов</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Всегда обновлять выходы</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Alarmanzeige</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Сброс тревоги</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Сброс счётчика</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Состояние тревоги</translation>
    </message>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Количество тревог</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>Сброс тревоги (выход)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Sentiotec</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>Sauna ein/aus</source>
        <translation>Сауна вкл./выкл.</translation>
    </message>
    <message>
        <source>Sauna Temperatur</source>
        <translation>Сауна — температура</translation>
    </message>
    <message>
        <source>Verdampfer ein/aus</source>
        <translation>Испаритель вкл./выкл.</translation>
    </message>
    <message>
        <source>Verdampfer Temperatur</source>
        <translation>Испаритель — температура</translation>
    </message>
    <message>
        <source>Licht ein/aus</source>
        <translation>Свет вкл./выкл.</translation>
    </message>
    <message>
        <source>Licht Wert</source>
        <translation>Свет — значение</translation>
    </message>
    <message>
        <source>Lüfter ein/aus</source>
        <translation>Вентилятор вкл./выкл.</translation>
    </message>
    <message>
        <source>Lüfter Wert</source>
        <translation>Вентилятор — значение</translation>
    </message>
    <message>
        <source>Zusatzausgang ein/aus</source>
        <translation>Доп. выход вкл./выкл.</translation>
    </message>
    <message>
        <source>Zusatzausgang Wert</source>
        <translation>Доп. выход — значение</translation>
    </message>
    <message>
        <source>Vorwahlzeit ein/aus</source>
        <translation>Время предварительного выбора вкл./выкл.</translation>
    </message>
    <message>
        <source>Vorwahlzeit Wert</source>
        <translation>Время предварительного выбора — значение</translation>
    </message>
    <message>
        <source>Benutzerprogramme ein/aus</source>
        <translation>Программы пользователя вкл./выкл.</translation>
    </message>
    <message>
        <source>Benutzerprogramme Wert</source>
        <translation>Программы пользователя — значение</translation>
    </message>
    <message>
        <source>Heizzeitbegrenzung Wert</source>
        <translation>Ограничение времени нагрева — значение</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Status Sauna ein/aus</source>
        <translation>Состояние: сауна вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Sauna Temperatur</source>
        <translation>Состояние: сауна — температура</translation>
    </message>
    <message>
        <source>Status Verdampfer ein/aus</source>
        <translation>Состояние: испаритель вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Verdampfer Temperatur</source>
        <translation>Состояние: испаритель — температура</translation>
    </message>
    <message>
        <source>Status Licht ein/aus</source>
        <translation>Состояние: свет вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Licht Wert</source>
        <translation>Состояние: свет — значение</translation>
    </message>
    <message>
        <source>Status Lüfter ein/aus</source>
        <translation>Состояние: вентилятор вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Lüfter Wert</source>
        <translation>Состояние: вентилятор — значение</translation>
    </message>
    <message>
        <source>Status Zusatzausgang ein/aus</source>
        <translation>Состояние: доп. выход вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Zusatzausgang Wert</source>
        <translation>Состояние: доп. выход — значение</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit ein/aus</source>
        <translation>Состояние: время предварительного выбора вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Vorwahlzeit Wert</source>
        <translation>Состояние: время предварительного выбора — значение</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme ein/aus</source>
        <translation>Состояние: программы пользователя вкл./выкл.</translation>
    </message>
    <message>
        <source>Status Benutzerprogramme Wert</source>
        <translation>Состояние: программы пользователя — значение</translation>
    </message>
    <message>
        <source>Status Heizzeitbegrenzung Wert</source>
        <translation>Состояние: ограничение времени нагрева — значение</translation>
    </message>
    <message>
        <source>Status Ofentemperatur</source>
        <translation>Состояние: температура печи</translation>
    </message>
    <message>
        <source>Status Banktemperatur</source>
        <translation>Состояние: температура полка</translation>
    </message>
    <message>
        <source>Status Feuchte</source>
        <translation>Состояние: влажность</translation>
    </message>
    <message>
        <source>Status Folientemperatur</source>
        <translation>Состояние: температура плёнки</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Schnittstelle Manuell</source>
        <translation>Интерфейс вручную</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
</TS>
